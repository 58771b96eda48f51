/*
 * Stores 8-bit images of one to four interleaved channels as PNG or SGI RGB files and reads PNG
 * files back into a byte vector. The writers that take a file name check their arguments, open a
 * FileReplacement, encode into its stream and hand the outcome to finish, which decides whether
 * the new file takes the old one's place. PNG work passes through libpng, with a PngJob carrying
 * the handles and the error text between the callers, the setjmp functions and the error callback.
 * Row order is settled by pointer arithmetic in rowPointer, so no image is flipped in memory.
 * Failures are posted to SoDebugError and come back as FALSE.
 */
#include <Inventor/misc/SoImageWriter.h>

#include <Inventor/errors/SoDebugError.h>

#include <png.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Larger images are refused when read, so a corrupt header cannot make the
// reader allocate without bound.
const size_t MAX_READ_BYTES = size_t(1) << 28;
// The pixel planes start right after these bytes; the fields that fillRGBHeader sets end at byte
// 108 and the rest stays zero.
const int RGB_HEADER_SIZE = 512;
// Each side is stored in two bytes, so a larger value would lose its high bits.
const int RGB_MAX_SIDE = 65535;

// The file-name writers call this before opening anything, so bad arguments leave an existing file
// untouched. Later code relies on it: sizes are cast to unsigned types, which needs them positive,
// and pngColorType takes whatever is not 1 to 3 as 4.
bool
checkImage(const char * source, const unsigned char * pixels, int width, int height,
           int components)
{
  if (!pixels) {
    SoDebugError::post(source, "NULL pixel data");
    return false;
  }
  if (width <= 0 || height <= 0) {
    SoDebugError::post(source, "invalid image size %d x %d", width, height);
    return false;
  }
  if (components < 1 || components > 4) {
    SoDebugError::post(source, "invalid component count %d (1 to 4)", components);
    return false;
  }
  return true;
}

// A file written whole or not at all. A regular file (or a name not taken
// yet) is written to a temporary file beside it, which replaces it only once
// everything is written, so a failure leaves the previous file as it was.
// A symbolic link is followed, so the link stays and its target is
// replaced. Anything else (a device, a pipe) is written in place. Nothing
// that the writer did not create is ever removed.
class FileReplacement {
public:
  FileReplacement(const char * source, const char * fileName) : source(source), target(fileName) {}
  FileReplacement(const FileReplacement &) = delete;
  FileReplacement & operator=(const FileReplacement &) = delete;
  // Cleans up after paths that never reached finish or on which it failed. A successful finish has
  // cleared both members, so nothing is undone then.
  ~FileReplacement()
  {
    if (file) std::fclose(file);
    if (!temporary.empty()) ::unlink(temporary.c_str());
  }

  // Answers NULL after posting the error. The stream stays owned by this object, so callers write
  // to it but must leave closing to finish or the destructor.
  FILE * open();
  // Closes the file and, when written is TRUE and closing succeeds, puts it
  // in place. Answers whether the file is in place.
  bool finish(bool written);

private:
  bool openTemporary(const std::string & path);

  const char * source;
  // The name as given, until open has a temporary file ready; from then on the path with a final
  // symbolic link resolved, which is what finish renames onto.
  std::string target;
  // Non-empty exactly while there is a temporary file to rename or remove; empty when the target
  // is written in place.
  std::string temporary;
  FILE * file = nullptr;
};

// rename would replace a link itself rather than the file it points to, so the link is resolved
// beforehand. A name that is no link, or that realpath cannot resolve, comes back unchanged.
std::string
resolvedTarget(const std::string & name)
{
  struct stat link;
  if (::lstat(name.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return name;
  char * resolved = ::realpath(name.c_str(), nullptr);
  if (!resolved) return name;
  const std::string path(resolved);
  std::free(resolved);
  return path;
}

FILE *
FileReplacement::open()
{
  struct stat st;
  // stat follows links, so a link to a device counts as a device here and is opened in place.
  const bool exists = ::stat(target.c_str(), &st) == 0;
  if (exists && !S_ISREG(st.st_mode)) {
    file = std::fopen(target.c_str(), "wb");
  } else {
    const std::string path = resolvedTarget(target);
    if (openTemporary(path)) target = path;
  }
  if (!file) SoDebugError::post(source, "cannot open '%s' for writing: %s", target.c_str(), std::strerror(errno));
  return file;
}

// The temporary file sits in the target's directory because rename cannot cross file systems. For
// "out/a.png" dir is "out/", base is "a.png" and the pattern "out/.a.png.XXXXXX"; a name without a
// slash gives an empty dir, hence the current directory.
bool
FileReplacement::openTemporary(const std::string & path)
{
  const size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  std::string pattern = dir + "." + base + ".XXXXXX";
  // mkstemp overwrites the X characters in place, so pattern holds the real file name afterwards.
  const int fd = ::mkstemp(&pattern[0]);
  if (fd < 0) return false;
  // Recorded before fdopen, so the destructor removes the file even when fdopen fails.
  temporary = pattern;
  // mkstemp makes the file private; the picture gets the usual mode.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
  file = ::fdopen(fd, "wb");
  // fdopen takes over the descriptor only when it succeeds.
  if (!file) ::close(fd);
  return file != nullptr;
}

// Needs a successful open before it, since the stream is closed unconditionally. Closing comes
// before the rename because buffered data may fail to reach the disk only at that point, and an
// incomplete file must not replace the old one.
bool
FileReplacement::finish(bool written)
{
  const bool closed = std::fclose(file) == 0;
  // Keeps the destructor from closing the stream a second time.
  file = nullptr;
  // A close error is posted only if the writing itself went well, as the writer has already
  // reported its own failure.
  if (written && !closed) {
    SoDebugError::post(source, "cannot write '%s': %s", target.c_str(), std::strerror(errno));
    written = false;
  }
  // A target written in place has nothing to rename. After a failure the temporary name stays set,
  // which leaves the removal to the destructor.
  if (!written || temporary.empty()) return written;
  if (std::rename(temporary.c_str(), target.c_str()) != 0) {
    SoDebugError::post(source, "cannot replace '%s': %s", target.c_str(), std::strerror(errno));
    return false;
  }
  temporary.clear();
  return true;
}

FILE *
openFile(const char * source, const char * fileName, const char * mode)
{
  if (!fileName || !*fileName) {
    SoDebugError::post(source, "no file name given");
    return nullptr;
  }
  FILE * file = std::fopen(fileName, mode);
  if (!file) {
    SoDebugError::post(source, "cannot open '%s' for %s: %s", fileName,
                       mode[0] == 'r' ? "reading" : "writing", std::strerror(errno));
  }
  return file;
}

// The pointer to row r of the file's order (top row first for PNG, bottom row
// first for RGB) when memory holds the rows in the other order if flipped.
template <typename Byte>
Byte *
rowPointer(Byte * pixels, int row, int height, size_t rowBytes, bool flipped)
{
  // With height 4 and flipped set, row 0 maps to memory row 3 and row 3 to memory row 0. The cast
  // comes before the multiplication so that the offset of a large image is computed in size_t, not
  // int.
  const int memoryRow = flipped ? height - 1 - row : row;
  return pixels + static_cast<size_t>(memoryRow) * rowBytes;
}

// --- PNG ------------------------------------------------------------------
// libpng reports errors by longjmp. The functions that call setjmp hold only
// plain data in their frames and reach everything else through the job, so
// the jump skips no destructor and leaves no local in doubt.

struct PngJob {
  // Borrowed: the job never closes it. FileReplacement does so when writing, readPNG when reading.
  FILE * file = nullptr;
  // Both handles start out null, and libpng's destroy functions accept that, so the cleanup calls
  // can run even when setting up failed.
  png_structp png = nullptr;
  png_infop info = nullptr;
  char error[256] = "";
};

// libpng requires that an error handler does not return. The jump carries only a status, so the
// message is kept in the job, cut to 255 characters if longer, for the caller to post along with
// the file name.
void
pngError(png_structp png, png_const_charp message)
{
  PngJob * job = static_cast<PngJob *>(png_get_error_ptr(png));
  std::snprintf(job->error, sizeof(job->error), "%s", message);
  png_longjmp(png, 1);
}

// Warnings concern ancillary chunks that do not change the pixels.
void
pngWarning(png_structp, png_const_charp)
{
}

int
pngColorType(int components)
{
  switch (components) {
  case 1: return PNG_COLOR_TYPE_GRAY;
  case 2: return PNG_COLOR_TYPE_GRAY_ALPHA;
  case 3: return PNG_COLOR_TYPE_RGB;
  default: return PNG_COLOR_TYPE_RGB_ALPHA;
  }
}

// Expects rows in file order, top row first. Any libpng error in the calls below comes back to the
// setjmp line with a non-zero value and so ends as false.
bool
encodePNG(PngJob * job, png_bytepp rows, int width, int height, int components)
{
  if (setjmp(png_jmpbuf(job->png))) return false;
  png_init_io(job->png, job->file);
  png_set_IHDR(job->png, job->info, static_cast<png_uint_32>(width),
               static_cast<png_uint_32>(height), 8, pngColorType(components), PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(job->png, job->info);
  png_write_image(job->png, rows);
  png_write_end(job->png, nullptr);
  return true;
}

// Describes the pixels as they will be delivered after libpng's conversions, which may differ from
// how the file stores them.
struct PngHeader {
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  int components = 0;
  size_t rowBytes = 0;
};

bool
decodePNGHeader(PngJob * job, PngHeader * header)
{
  if (setjmp(png_jmpbuf(job->png))) return false;
  png_init_io(job->png, job->file);
  // hasPNGSignature has already consumed the eight signature bytes; without this libpng would look
  // for them again and fail.
  png_set_sig_bytes(job->png, 8);
  png_read_info(job->png, job->info);
  // Palette images become RGB, grey below 8 bits becomes 8-bit, and a transparency chunk becomes
  // an alpha channel; the next call cuts 16-bit channels to 8.
  png_set_expand(job->png);
  png_set_strip_16(job->png);
  png_set_interlace_handling(job->png);
  // Must follow the conversions above and precede the queries below, which then report the
  // converted layout: a 16-bit RGB image 100 pixels wide gives 300 row bytes, not 600.
  png_read_update_info(job->png, job->info);
  header->width = png_get_image_width(job->png, job->info);
  header->height = png_get_image_height(job->png, job->info);
  header->components = png_get_channels(job->png, job->info);
  header->rowBytes = png_get_rowbytes(job->png, job->info);
  return true;
}

// Needs decodePNGHeader to have succeeded on the same job. It sets its own jump target because the
// earlier one died with its function's frame; the split also lets readPNGFile allocate its vectors
// outside a setjmp frame.
bool
decodePNGRows(PngJob * job, png_bytepp rows)
{
  if (setjmp(png_jmpbuf(job->png))) return false;
  png_read_image(job->png, rows);
  png_read_end(job->png, nullptr);
  return true;
}

// Leaves the stream just past the signature, as decodePNGHeader expects. A file shorter than eight
// bytes answers false.
bool
hasPNGSignature(FILE * file)
{
  png_byte signature[8];
  return std::fread(signature, 1, sizeof(signature), file) == sizeof(signature) &&
         png_sig_cmp(signature, 0, sizeof(signature)) == 0;
}

// Frees neither the libpng structs nor the file, whatever the outcome; readPNG does that. On
// failure pixels may be partly filled.
bool
readPNGFile(const char * source, const char * fileName, PngJob & job,
            std::vector<unsigned char> & pixels, PngHeader & header, bool bottomRowFirst)
{
  if (!hasPNGSignature(job.file)) {
    SoDebugError::post(source, "'%s' is not a PNG file", fileName);
    return false;
  }
  job.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &job, pngError, pngWarning);
  job.info = job.png ? png_create_info_struct(job.png) : nullptr;
  if (!job.info) {
    SoDebugError::post(source, "cannot set up the PNG reader for '%s'", fileName);
    return false;
  }
  if (!decodePNGHeader(&job, &header)) {
    SoDebugError::post(source, "cannot read '%s': %s", fileName, job.error);
    return false;
  }
  // Zero height is ruled out before the division, and dividing avoids an overflow in rowBytes
  // times height. An RGBA image of 8192 x 8192 has 32768 row bytes against a quotient of 32768 and
  // just passes; with 8193 rows the quotient is 32763 and it is refused.
  if (header.components < 1 || header.components > 4 ||
      header.rowBytes != static_cast<size_t>(header.width) * header.components ||
      header.height == 0 || header.rowBytes > MAX_READ_BYTES / header.height) {
    SoDebugError::post(source, "'%s' has an unsupported size or layout (%u x %u, %d channels)",
                       fileName, static_cast<unsigned>(header.width),
                       static_cast<unsigned>(header.height), header.components);
    return false;
  }
  pixels.resize(header.rowBytes * header.height);
  std::vector<png_bytep> rows(header.height);
  const int height = static_cast<int>(header.height);
  for (int r = 0; r < height; ++r) {
    // libpng decodes each row straight into its final place.
    rows[r] = rowPointer(pixels.data(), r, height, header.rowBytes, bottomRowFirst);
  }
  if (!decodePNGRows(&job, rows.data())) {
    SoDebugError::post(source, "cannot read '%s': %s", fileName, job.error);
    return false;
  }
  return true;
}

// --- SGI RGB --------------------------------------------------------------

void
putBigEndian(unsigned char * at, uint32_t value, int bytes)
{
  // Works from the last byte back: 474 in two bytes is 0x01DA, so at[1] gets 0xDA and at[0] gets
  // 0x01.
  for (int i = bytes - 1; i >= 0; --i) {
    at[i] = static_cast<unsigned char>(value & 0xff);
    value >>= 8;
  }
}

// Magic, verbatim storage, one byte per channel, three dimensions, the sizes,
// the value range 0..255, an empty name and a plain (non-colour-map) image.
void
fillRGBHeader(unsigned char header[RGB_HEADER_SIZE], int width, int height, int components)
{
  std::memset(header, 0, RGB_HEADER_SIZE);
  putBigEndian(header + 0, 474, 2);
  header[2] = 0;
  header[3] = 1;
  putBigEndian(header + 4, 3, 2);
  putBigEndian(header + 6, static_cast<uint32_t>(width), 2);
  putBigEndian(header + 8, static_cast<uint32_t>(height), 2);
  putBigEndian(header + 10, static_cast<uint32_t>(components), 2);
  putBigEndian(header + 12, 0, 4);
  putBigEndian(header + 16, 255, 4);
  putBigEndian(header + 104, 0, 4);
}

// The format keeps channels apart: every row of the first channel comes before the second channel
// starts. Memory is interleaved, so line gathers one channel of one row, for RGB the bytes at x *
// 3 + channel.
bool
writeRGBPlanes(FILE * file, const unsigned char * pixels, int width, int height, int components,
               bool bottomRowFirst)
{
  const size_t rowBytes = static_cast<size_t>(width) * components;
  std::vector<unsigned char> line(static_cast<size_t>(width));
  for (int channel = 0; channel < components; ++channel) {
    for (int r = 0; r < height; ++r) {
      // The flag is negated, unlike for PNG, because this format starts with the bottom row.
      const unsigned char * row = rowPointer(pixels, r, height, rowBytes, !bottomRowFirst);
      for (int x = 0; x < width; ++x) line[x] = row[static_cast<size_t>(x) * components + channel];
      if (std::fwrite(line.data(), 1, line.size(), file) != line.size()) return false;
    }
  }
  return true;
}

} // namespace

SbBool
SoImageWriter::writePNG(const char * fileName, const unsigned char * pixels, int width, int height,
                        int components, SbBool bottomRowFirst)
{
  const char * const source = "SoImageWriter::writePNG";
  if (!checkImage(source, pixels, width, height, components)) return FALSE;
  if (!fileName || !*fileName) {
    SoDebugError::post(source, "no file name given");
    return FALSE;
  }
  FileReplacement replacement(source, fileName);
  PngJob job;
  job.file = replacement.open();
  if (!job.file) return FALSE;

  // libpng takes non-const rows but only reads them when no transform is set.
  unsigned char * data = const_cast<unsigned char *>(pixels);
  const size_t rowBytes = static_cast<size_t>(width) * components;
  std::vector<png_bytep> rows(static_cast<size_t>(height));
  for (int r = 0; r < height; ++r) rows[r] = rowPointer(data, r, height, rowBytes, bottomRowFirst);

  job.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &job, pngError, pngWarning);
  job.info = job.png ? png_create_info_struct(job.png) : nullptr;
  bool written = false;
  if (!job.info) {
    SoDebugError::post(source, "cannot set up the PNG writer for '%s'", fileName);
  } else if (!encodePNG(&job, rows.data(), width, height, components)) {
    SoDebugError::post(source, "cannot write '%s': %s", fileName, job.error);
  } else {
    written = true;
  }
  // Done before finish closes the stream that the PNG struct still refers to.
  png_destroy_write_struct(&job.png, &job.info);
  // Called after a failure too: finish(false) closes the stream and leaves the previous regular
  // file in place.
  return replacement.finish(written) ? TRUE : FALSE;
}

// Writes from the stream's current position and leaves it open for the caller. A failure may leave
// part of the image written, and after TRUE some bytes may still be buffered, so the caller's own
// close can still fail.
SbBool
SoImageWriter::writeRGB(FILE * file, const unsigned char * pixels, int width, int height,
                        int components, SbBool bottomRowFirst)
{
  const char * const source = "SoImageWriter::writeRGB";
  if (!file) {
    SoDebugError::post(source, "NULL file");
    return FALSE;
  }
  if (!checkImage(source, pixels, width, height, components)) return FALSE;
  if (width > RGB_MAX_SIDE || height > RGB_MAX_SIDE) {
    SoDebugError::post(source, "image size %d x %d exceeds the format's %d pixels per side", width,
                       height, RGB_MAX_SIDE);
    return FALSE;
  }
  unsigned char header[RGB_HEADER_SIZE];
  fillRGBHeader(header, width, height, components);
  if (std::fwrite(header, 1, sizeof(header), file) != sizeof(header) ||
      !writeRGBPlanes(file, pixels, width, height, components, bottomRowFirst)) {
    SoDebugError::post(source, "write error: %s", std::strerror(errno));
    return FALSE;
  }
  return TRUE;
}

SbBool
SoImageWriter::writeRGB(const char * fileName, const unsigned char * pixels, int width, int height,
                        int components, SbBool bottomRowFirst)
{
  const char * const source = "SoImageWriter::writeRGB";
  if (!checkImage(source, pixels, width, height, components)) return FALSE;
  if (!fileName || !*fileName) {
    SoDebugError::post(source, "no file name given");
    return FALSE;
  }
  FileReplacement replacement(source, fileName);
  FILE * file = replacement.open();
  if (!file) return FALSE;
  // Sides beyond the format's limit are detected only in here, after the temporary file exists;
  // finish then gets false and the old file stays.
  const bool written = writeRGB(file, pixels, width, height, components, bottomRowFirst);
  return replacement.finish(written) ? TRUE : FALSE;
}

SbBool
SoImageWriter::readPNG(const char * fileName, std::vector<unsigned char> & pixels, int & width,
                       int & height, int & components, SbBool bottomRowFirst)
{
  const char * const source = "SoImageWriter::readPNG";
  // Cleared first, so every failure leaves an empty vector and zero sizes; the sizes are set only
  // once all rows are decoded.
  pixels.clear();
  width = height = components = 0;
  PngJob job;
  job.file = openFile(source, fileName, "rb");
  if (!job.file) return FALSE;
  PngHeader header;
  const bool read = readPNGFile(source, fileName, job, pixels, header, bottomRowFirst);
  png_destroy_read_struct(&job.png, &job.info, nullptr);
  std::fclose(job.file);
  if (!read) {
    pixels.clear();
    return FALSE;
  }
  width = static_cast<int>(header.width);
  height = static_cast<int>(header.height);
  components = header.components;
  return TRUE;
}
