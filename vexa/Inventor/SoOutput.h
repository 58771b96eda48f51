#ifndef VEXA_SOOUTPUT_H
#define VEXA_SOOUTPUT_H

#include <Inventor/SbName.h>
#include <Inventor/SbString.h>
#include <cstdio>

class SoBase;
class SoOutputP;

typedef void * SoOutputReallocCB(void * ptr, size_t newSize);

// The destination of Inventor ASCII text: standard output, a file or a
// growing memory buffer, with the indentation and the low-level writers that
// fields use. Numbers are written locale-independently, floats and doubles as
// the shortest text that reads back the same value.
class VEXA_DLL_API SoOutput {
public:
  // Writing runs twice over a scene: COUNT_REFS finds what is met more than
  // once and writes nothing at all, WRITE writes it. A new output is in WRITE.
  enum Stage { COUNT_REFS, WRITE };

  SoOutput();
  virtual ~SoOutput();

  virtual void setFilePointer(FILE * newFP);
  virtual FILE * getFilePointer() const;
  virtual SbBool openFile(const char * fileName);
  virtual void closeFile();

  // Writes into buf (grown with reallocFunc, realloc when NULL) from offset on.
  virtual void setBuffer(void * bufPointer, size_t initSize, SoOutputReallocCB * reallocFunc,
                         int32_t offset = 0);
  // The text is NUL-terminated; nBytes counts it without the NUL. FALSE when
  // not writing to a buffer.
  virtual SbBool getBuffer(void *& bufPointer, size_t & nBytes) const;
  virtual size_t getBufferSize() const;
  // Starts the buffer over at the offset given to setBuffer.
  virtual void resetBuffer();
  SbBool isToBuffer() const;
  // Bytes in the buffer, the offset included, without the terminating NUL.
  size_t bytesInBuf() const;

  // Only ASCII is written: setBinary(TRUE) is refused with a warning.
  virtual void setBinary(const SbBool flag);
  virtual SbBool isBinary() const;

  virtual void setHeaderString(const SbString & str);
  virtual void resetHeaderString();
  // The header a write begins with; it also picks the dialect: with
  // "#VRML V2.0 utf8" VRML nodes are written by their VRML names.
  virtual SbString getHeaderString() const;
  // TRUE when the header is a VRML97 (VRML 1.0) one.
  SbBool isVRML2() const;
  SbBool isVRML1() const;
  static SbString getDefaultASCIIHeader();

  virtual void write(const char c);
  virtual void write(const char * s);
  // Quoted, with '"' and '\' escaped.
  virtual void write(const SbString & s);
  // As is when it is a valid name, else quoted.
  virtual void write(const SbName & n);
  virtual void write(const int i);
  virtual void write(const unsigned int i);
  virtual void write(const short s);
  virtual void write(const unsigned short s);
  // NaN is written as 0 and infinities as the largest finite values, each
  // with a warning, so that what is written always reads back.
  virtual void write(const float f);
  virtual void write(const double d);
  virtual void writeHex(const uint32_t l);

  virtual void incrementIndent(const int levels = 1);
  virtual void decrementIndent(const int levels = 1);
  virtual void indent();
  int getIndentLevel() const;

  // Writes the header line unless it was written already.
  virtual void writeHeader();
  // Forgets the written header, the indentation and the stage (back to WRITE).
  virtual void reset();

  Stage getStage() const;
  void setStage(Stage stage);

private:
  SoOutput(const SoOutput &) = delete;
  SoOutput & operator=(const SoOutput &) = delete;

  SoOutputP * pimpl;
};

#endif
