#ifndef LORVEX_LXTRACK_H
#define LORVEX_LXTRACK_H

#include <Inventor/SbTime.h>
#include <Inventor/SbVec3d.h>
#include <Inventor/fields/SoMFTime.h>
#include <Inventor/fields/SoMFVec3d.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/fields/SoSFUShort.h>
#include <Inventor/nodes/SoShape.h>
#include <Inventor/nodes/SoSubNode.h>
#include <lorvex/LorvexBasic.h>

class LxTrackP;

// The trail of a moving object: time-stamped positions in double precision,
// of which only the recent part is drawn, the positions younger than
// trackLength seconds relative to the newest and the youngest one at least
// that old. The visible part is drawn as points, line pieces and arrow
// ticks in the direction of travel, each thinned by its own interval, all
// unlit in the current material's colour. It generates no primitives, so
// picks and primitive counts pass it by.
class LORVEX_DLL_API LxTrack : public SoShape {
  typedef SoShape inherited;
  SO_NODE_HEADER(LxTrack);

public:
  // Oldest first; a new track holds the origin.
  SoMFVec3d track;
  // One per position, ascending; a new track holds its construction time.
  SoMFTime timeStamps;
  // 0 hides the track.
  SoSFFloat trackLength;
  // Every n-th visible position as a point; 0 draws none.
  SoSFUShort pointInterval;
  // Every n-th line piece between visible positions; 0 draws none.
  SoSFUShort lineInterval;
  // An arrow tick at every n-th visible position after the first; 0 draws
  // none.
  SoSFUShort tickInterval;
  // The length of each arm of a tick.
  SoSFFloat tickSize;

  static void initClass();
  LxTrack();

  // Adds a position with its time stamp after the last one and moves the
  // start of the visible part. Fields of different lengths (a file can
  // hold them so) are first cut to the shorter, dropping unpaired values.
  void append(const SbVec3d & position, const SbTime & timestamp);
  // Empties track and timeStamps; nothing is drawn until the next append.
  void deleteValues();

  void GLRender(SoGLRenderAction * action) override;

protected:
  ~LxTrack() override;

  void computeBBox(SoAction * action, SbBox3f & box, SbVec3f & center) override;
  void generatePrimitives(SoAction * action) override;

private:
  friend class LxTrackP;
  LxTrackP * pimpl;
};

#endif
