#ifndef LORVEX_LXTEXTUREFONTBUNDLE_H
#define LORVEX_LXTEXTUREFONTBUNDLE_H

#include <lorvex/LorvexBasic.h>
#include <lorvex/nodes/LxTextureFont.h>

class SbString;
class SbVec3f;
class SoAction;
class SoNode;
class SoState;

// Draws strings in the current texture font from inside a GL render
// method: construction pushes the state and binds the font's texture,
// begin() sets up unlit, two-sided quads, and destruction pops the state,
// which ends every change the bundle made. Use it as a local object:
//   LxTextureFontBundle bundle(action);
//   bundle.begin(); bundle.renderString(s, pos); bundle.end();
class LORVEX_DLL_API LxTextureFontBundle {
public:
  // A NULL node sets the texture state for the tail of the current path.
  LxTextureFontBundle(SoAction * action, SoNode * node = nullptr);
  ~LxTextureFontBundle();

  LxTextureFontBundle(const LxTextureFontBundle &) = delete;
  LxTextureFontBundle & operator=(const LxTextureFontBundle &) = delete;

  // Opens a run of GL_QUADS; the first call also sends the drawing state.
  void begin() const;
  // Between begin() and end(): the string's quads, as the font draws them.
  void renderString(const SbString & string, const SbVec3f & pos) const;
  void end() const;

  int getAscent() const;
  int getDescent() const;
  int getLeading() const;
  int height() const;
  int stringWidth(const SbString & string) const;

private:
  void sendDrawingState() const;

  SoState * state;
  SoNode * node;
  mutable bool begun;
  const LxTextureFont::FontImage * font;
};

#endif
