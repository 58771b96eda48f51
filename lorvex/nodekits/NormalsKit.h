#ifndef LORVEX_NORMALSKIT_H
#define LORVEX_NORMALSKIT_H

#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/fields/SoSFNode.h>
#include <Inventor/nodekits/SoBaseKit.h>
#include <Inventor/nodekits/SoSubKit.h>
#include <lorvex/LorvexBasic.h>

class LxNormalsKitP;

// Shows the normals of another scene: for every vertex of every point and
// triangle that the scene generates, a red line from the vertex along its
// normal, length units long. Whenever scene or anything below it changes,
// the kit collects the vertices with a callback action when the sensor
// queue next runs, and rebuilds its lines. The lines are held in the
// coordinates of the scene's root and drawn where the kit stands, so they
// overlay the scene when the kit stands under the same transformations.
//
// A kit placed inside its own scene makes a reference cycle (the scene's
// root holds the kit, whose scene field holds the root): node fields
// reference what they hold, so such a scene is freed only once scene is
// set to NULL.
class LORVEX_DLL_API LxNormalsKit : public SoBaseKit {
  typedef SoBaseKit inherited;
  SO_KIT_HEADER(LxNormalsKit);
  SO_KIT_CATALOG_ENTRY_HEADER(topSeparator);

public:
  // The root of the scene whose normals are shown.
  SoSFNode scene;
  // In the object units of the shape each vertex belongs to; takes effect
  // at the next rebuild.
  SoSFFloat length;

  static void initClass();
  LxNormalsKit();

  // The built lines are no file data: construction makes them, and a kit
  // read back rebuilds them from its scene.
  void setDefaultOnNonWritingFields() override;

protected:
  ~LxNormalsKit() override;

private:
  friend class LxNormalsKitP;
  LxNormalsKitP * pimpl;
};

#endif
