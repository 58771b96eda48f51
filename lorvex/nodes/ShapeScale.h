#ifndef LORVEX_SHAPESCALE_H
#define LORVEX_SHAPESCALE_H

#include <Inventor/fields/SoSFBool.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/nodekits/SoBaseKit.h>
#include <Inventor/nodekits/SoSubKit.h>
#include <lorvex/LorvexBasic.h>

class SoAction;

// A kit that keeps its shape at a constant size on screen, whatever the
// distance from the camera and whatever scaling lies above it: before the
// shape is traversed, it scales the model matrix so that one unit of the
// shape's own space covers projectedSize pixels of the viewport's width,
// within minScale and maxScale. For markers and handles that must stay
// readable at any zoom. The scale is recomputed in every traversal whose
// state has a viewport, a view volume and a model matrix, so it follows the
// camera without notification.
class LORVEX_DLL_API ShapeScale : public SoBaseKit {
  typedef SoBaseKit inherited;
  SO_KIT_HEADER(ShapeScale);
  SO_KIT_CATALOG_ENTRY_HEADER(topSeparator);
  SO_KIT_CATALOG_ENTRY_HEADER(callback);
  SO_KIT_CATALOG_ENTRY_HEADER(shape);

public:
  // FALSE draws the shape at its own size.
  SoSFBool active;
  // Pixels of the viewport's width that one unit of the shape covers.
  SoSFFloat projectedSize;
  SoSFFloat minScale;
  SoSFFloat maxScale;

  static void initClass();
  ShapeScale();

protected:
  ~ShapeScale() override;

private:
  static void scaleCB(void * closure, SoAction * action);
};

#endif
