#ifndef LORVEX_UNLITDRAWING_H
#define LORVEX_UNLITDRAWING_H

#include <Inventor/SbBasic.h>

// Switches GL lighting off for the lines and points a shape draws in its own
// colours, and on again at the end of the scope only when it was on before:
// the material bundle re-enables lighting at its next send anyway, but GL
// state that a shape changes outside the elements must come back as it was.
class UnlitDrawing {
public:
  UnlitDrawing();
  ~UnlitDrawing();

  UnlitDrawing(const UnlitDrawing &) = delete;
  UnlitDrawing & operator=(const UnlitDrawing &) = delete;

private:
  SbBool wasLit;
};

#endif
