#ifndef VEXA_SOINPUT_H
#define VEXA_SOINPUT_H

#include <Inventor/SbName.h>
#include <Inventor/SbString.h>
#include <Inventor/SbStringList.h>
#include <cstdio>

class SoBase;
class SoInputP;

// The source of Inventor ASCII text: a file, a memory buffer or an array of
// strings, with a stack of pushed files, the DEF names met so far and the
// low-level token readers that fields use. The search directories are
// process-wide; while a file is read, its own directory is searched first.
class VEXA_DLL_API SoInput {
public:
  SoInput();
  virtual ~SoInput();

  // Process-wide search directories, initially ".".
  static void addDirectoryFirst(const char * dirName);
  static void addDirectoryLast(const char * dirName);
  static void removeDirectory(const char * dirName);
  static void clearDirectories();
  static const SbStringList & getDirectories();
  // Full path of basename in the first directory that holds it, or "".
  static SbString searchForFile(const SbString & basename, const SbStringList & directories,
                                const SbStringList & subdirectories);

  void setFilePointer(FILE * newFP);
  // Opens name through the search directories; posts a read error when it is
  // missing unless okIfNotFound. FALSE also for a file without a valid ASCII
  // header, which stays current (getHeader tells it) but reads as empty.
  virtual SbBool openFile(const char * fileName, SbBool okIfNotFound = FALSE);
  // Reads fileName until its end, then resumes the current source.
  virtual SbBool pushFile(const char * fileName);
  virtual void closeFile();
  virtual SbBool isValidFile();
  virtual FILE * getCurFile() const;
  virtual const char * getCurFileName() const;

  // Reads the buffer in place, without copying: it must outlive the reading.
  virtual void setBuffer(const void * bufPointer, size_t bufSize);
  // A NULL-terminated array of strings read as one text.
  virtual void setStringArray(const char * strings[]);
  virtual size_t getNumBytesRead() const;

  // The header ("#Inventor V2.1 ascii"), else "". An Inventor header is the
  // known text alone: what follows on its line is scene content. A VRML
  // header is its whole first line, the rest being a comment; an invalid one
  // is its first line.
  virtual SbString getHeader();
  // 2.1 also for VRML files and text without a header; 0 for invalid text.
  virtual float getIVVersion();
  virtual SbBool isBinary();
  SbBool isFileVRML1();
  SbBool isFileVRML2();

  // The next character, white space and comments included.
  virtual SbBool get(char & c);
  // The next character; skips white space and comments unless skip is FALSE.
  virtual SbBool read(char & c);
  virtual SbBool read(char & c, SbBool skip);
  // A quoted string (escapes \" and \\) or a word up to white space or one
  // of { } [ ] ,
  virtual SbBool read(SbString & s);
  // A name: with validIdent an identifier ([A-Za-z_][A-Za-z0-9_]*), otherwise
  // every character SbName accepts in a base name, or a quoted string.
  virtual SbBool read(SbName & n, SbBool validIdent = FALSE);
  // Integers in C notation (decimal, 0x hexadecimal, leading-0 octal); FALSE,
  // with the value unchanged, when out of range.
  virtual SbBool read(int & i);
  virtual SbBool read(unsigned int & i);
  virtual SbBool read(short & s);
  virtual SbBool read(unsigned short & s);
  // Decimal text, no "inf" or "nan"; a value too small for the type reads as
  // 0, one too large fails.
  virtual SbBool read(float & f);
  virtual SbBool read(double & d);
  // A hexadecimal integer with the 0x prefix (image pixels); the other C
  // notations are accepted too.
  virtual SbBool readHex(uint32_t & l);
  virtual SbBool eof() const;
  // "line N in file \"name\"" (or "in buffer") for messages.
  virtual void getLocationString(SbString & string) const;
  int getLineNumber() const;
  virtual void putBack(const char c);
  virtual void putBack(const char * string);

  // Vexa extension: TRUE the first time it is asked about what (such as
  // "ROUTE") while the current file is read, FALSE after; a construct that
  // is read and ignored is so reported once per file.
  SbBool isFirstInFile(const char * what);

  // Vexa extension: the bulk form of the number readers for lists. Reads, from
  // text in memory where it stands, up to maxValues values of width numbers
  // each (width at most 16), a value being followed by white space and an
  // optional comma as in a list; answers how many values it read. It stops
  // before the first value it cannot take whole in the plain decimal form
  // (another notation, a comment, a value out of range, the end of the list),
  // which the caller then reads with the readers above, so their results and
  // messages stay the same. Text read a character at a time answers 0.
  int readNumberValues(float * numbers, int width, int maxValues);
  int readNumberValues(double * numbers, int width, int maxValues);
  int readNumberValues(int * numbers, int width, int maxValues);
  int readNumberValues(unsigned int * numbers, int width, int maxValues);
  int readNumberValues(short * numbers, int width, int maxValues);
  int readNumberValues(unsigned short * numbers, int width, int maxValues);

  // DEF names of this input.
  virtual void addReference(const SbName & name, SoBase * base, SbBool addToGlobalDict = TRUE);
  virtual void removeReference(const SbName & name);
  virtual SoBase * findReference(const SbName & name) const;

private:
  SoInput(const SoInput &) = delete;
  SoInput & operator=(const SoInput &) = delete;

  SoInputP * pimpl;
};

#endif
