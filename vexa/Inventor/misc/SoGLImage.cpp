/*
 * Keeps a pointer to caller-owned pixels and turns them into GL textures, one for each cache
 * context that binds the image. setData makes no GL call: it checks and records its arguments,
 * scans the alpha channel and raises a version number. bind does the GL work, comparing that
 * version with the one the context's texture last received and uploading when they differ. unref
 * queues the texture names for deletion in their own contexts and then deletes the object.
 */
#include <Inventor/misc/SoGLImage.h>

#include <Inventor/SbImage.h>
#include <Inventor/elements/SoGLCacheContextElement.h>
#include <Inventor/elements/SoTextureQualityElement.h>
#include <Inventor/errors/SoDebugError.h>

#include <GL/gl.h>

#include <cstdint>
#include <vector>

namespace {

struct ContextTexture {
  uint32_t context;
  GLuint name;
  // The data version last uploaded into it.
  uint32_t uploaded;
};

GLenum
formatOf(int numComponents)
{
  switch (numComponents) {
  case 1: return GL_LUMINANCE;
  case 2: return GL_LUMINANCE_ALPHA;
  case 3: return GL_RGB;
  default: return GL_RGBA;
  }
}

// The texture name travels in the closure pointer itself, so that a
// deletion never run (its context gone without a render) leaks nothing.
void
deleteTexture(void * closure, uint32_t)
{
  // Reverses the cast made in unref: the pointer is never dereferenced, it is only the number of
  // the texture.
  const GLuint name = static_cast<GLuint>(reinterpret_cast<uintptr_t>(closure));
  glDeleteTextures(1, &name);
}

// Acts on whatever texture is bound to GL_TEXTURE_2D, so bind calls it after glBindTexture. A
// quality of 0.5 gives GL_LINEAR both ways; 0.6 keeps the mipmapped minification, which relies on
// the levels that upload has GL generate.
void
setFiltering(float quality)
{
  GLint minFilter = GL_LINEAR_MIPMAP_LINEAR;
  GLint magFilter = GL_LINEAR;
  if (quality <= 0.1f) {
    minFilter = GL_NEAREST;
    magFilter = GL_NEAREST;
  } else if (quality <= 0.5f) {
    minFilter = GL_LINEAR;
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
}

GLint
glWrap(SoGLImage::Wrap wrap)
{
  return wrap == SoGLImage::CLAMP ? GL_CLAMP_TO_EDGE : GL_REPEAT;
}

} // namespace

class SoGLImageP {
public:
  ContextTexture * textureFor(uint32_t context);
  SbBool upload() const;
  void scanTransparency();

  // Borrowed and never freed here. upload reads it during a bind, which may come long after
  // setData.
  const unsigned char * bytes = nullptr;
  SbVec2s size{0, 0};
  int numComponents = 0;
  SoGLImage::Wrap wrapS = SoGLImage::REPEAT;
  SoGLImage::Wrap wrapT = SoGLImage::REPEAT;
  float quality = 0.5f;
  SbBool transparent = FALSE;
  // Starts at 1 while textureFor records 0 for a new texture, so the first bind in a context finds
  // a difference and uploads.
  uint32_t version = 1;
  std::vector<ContextTexture> textures;
};

// Finds the context's texture or makes it. The pointer refers into the vector and holds only until
// the next push_back, so it must not be stored.
ContextTexture *
SoGLImageP::textureFor(uint32_t context)
{
  for (ContextTexture & texture : textures)
    if (texture.context == context) return &texture;
  GLuint name = 0;
  glGenTextures(1, &name);
  // No name without a current context: nothing is kept, so a later bind
  // with a context makes the texture then.
  if (name == 0) return nullptr;
  textures.push_back({context, name, 0});
  return &textures.back();
}

SbBool
SoGLImageP::upload() const
{
  GLint maxSize = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
  if (size[0] > maxSize || size[1] > maxSize) {
    SoDebugError::postWarning("SoGLImage::bind", "image of %d x %d is larger than GL's limit of %d; not textured",
                              size[0], size[1], maxSize);
    return FALSE;
  }
  // Rows are tightly packed: an RGB row 3 texels wide takes 9 bytes, but an alignment of 4 would
  // make GL step 12. The old value is put back because the setting belongs to the whole context.
  GLint alignment = 4;
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Must precede glTexImage2D, since it is the specification of level 0 that triggers building the
  // smaller levels.
  glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, GL_TRUE);
  const GLenum format = formatOf(numComponents);
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), size[0], size[1], 0, format, GL_UNSIGNED_BYTE, bytes);
  glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
  return TRUE;
}

void
SoGLImageP::scanTransparency()
{
  transparent = FALSE;
  if (!bytes || (numComponents != 2 && numComponents != 4)) return;
  const size_t texels = static_cast<size_t>(size[0]) * static_cast<size_t>(size[1]);
  const size_t step = static_cast<size_t>(numComponents);
  // Alpha is the last component of a texel: with 2 components, texel 3 has it at byte 3 * 2 + 1 =
  // 7. The loop ends at the first value below 255.
  for (size_t i = 0; i < texels && !transparent; ++i)
    if (bytes[i * step + step - 1] != 255) transparent = TRUE;
}

SoGLImage::SoGLImage() : pimpl(new SoGLImageP) {}

SoGLImage::~SoGLImage()
{
  delete pimpl;
}

void
SoGLImage::setData(const unsigned char * bytes, const SbVec2s & size, const int numComponents, const Wrap wrapS,
                   const Wrap wrapT, const float quality, const int, SoState *)
{
  const bool validSize = size[0] > 0 && size[1] > 0;
  const bool validComponents = numComponents >= 1 && numComponents <= 4;
  if (bytes && (!validSize || !validComponents)) {
    SoDebugError::postWarning("SoGLImage::setData", "size %d x %d with %d components is no image; kept no pixels",
                              size[0], size[1], numComponents);
  }
  // Null bytes clear the image silently, while bytes with a bad size or component count clear it
  // with a warning. Size and count are zeroed along with the pointer, so the getters agree.
  const bool keep = bytes && validSize && validComponents;
  pimpl->bytes = keep ? bytes : nullptr;
  pimpl->size = keep ? size : SbVec2s(0, 0);
  pimpl->numComponents = keep ? numComponents : 0;
  pimpl->wrapS = wrapS == CLAMP ? CLAMP : REPEAT;
  pimpl->wrapT = wrapT == CLAMP ? CLAMP : REPEAT;
  pimpl->quality = quality;
  // Raised even when the same pointer is passed, so a caller that changed its pixels in place
  // calls setData again to get them uploaded.
  ++pimpl->version;
  pimpl->scanTransparency();
}

void
SoGLImage::setData(const SbImage * image, const Wrap wrapS, const Wrap wrapT, const float quality,
                   const int border, SoState * createinstate)
{
  SbVec2s size(0, 0);
  int numComponents = 0;
  const unsigned char * bytes = image ? image->getValue(size, numComponents) : nullptr;
  setData(bytes, size, numComponents, wrapS, wrapT, quality, border, createinstate);
}

const unsigned char *
SoGLImage::getImage() const
{
  return pimpl->bytes;
}

SbVec2s
SoGLImage::getSize() const
{
  return pimpl->size;
}

int
SoGLImage::getNumComponents() const
{
  return pimpl->numComponents;
}

SoGLImage::Wrap
SoGLImage::getWrapS() const
{
  return pimpl->wrapS;
}

SoGLImage::Wrap
SoGLImage::getWrapT() const
{
  return pimpl->wrapT;
}

float
SoGLImage::getQuality() const
{
  return pimpl->quality;
}

SbBool
SoGLImage::hasTransparency() const
{
  return pimpl->transparent;
}

SbBool
SoGLImage::bind(SoState * state)
{
  if (!pimpl->bytes) {
    glBindTexture(GL_TEXTURE_2D, 0);
    return FALSE;
  }
  ContextTexture * texture = pimpl->textureFor(state ? SoGLCacheContextElement::get(state) : 0);
  if (!texture) return FALSE;
  glBindTexture(GL_TEXTURE_2D, texture->name);
  if (texture->uploaded != pimpl->version) {
    // Marked first, so that an image GL refuses warns once per setData;
    // its texture stays incomplete, which GL samples as no texture.
    texture->uploaded = pimpl->version;
    if (!pimpl->upload()) {
      glBindTexture(GL_TEXTURE_2D, 0);
      return FALSE;
    }
  }
  // Set at each bind, not only after an upload, because the quality can differ from one state to
  // the next while the texture stays the same.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, glWrap(pimpl->wrapS));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, glWrap(pimpl->wrapT));
  setFiltering(state ? SoTextureQualityElement::get(state) : pimpl->quality);
  return TRUE;
}

uint32_t
SoGLImage::getTextureName(const uint32_t contextid) const
{
  for (const ContextTexture & texture : pimpl->textures)
    if (texture.context == contextid) return texture.name;
  return 0;
}

void
SoGLImage::unref(SoState *)
{
  // A name means something only in its own context, so each is queued with that context's id. This
  // has to happen before the delete, which destroys the list.
  for (const ContextTexture & texture : pimpl->textures) {
    void * closure = reinterpret_cast<void *>(static_cast<uintptr_t>(texture.name));
    SoGLCacheContextElement::scheduleDeleteCallback(texture.context, &deleteTexture, closure);
  }
  delete this;
}
