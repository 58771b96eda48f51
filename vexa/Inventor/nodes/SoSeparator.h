#ifndef VEXA_SOSEPARATOR_H
#define VEXA_SOSEPARATOR_H

#include <Inventor/fields/SoSFEnum.h>
#include <Inventor/nodes/SoGroup.h>

// A group whose effect on the traversal state ends with it.
class VEXA_DLL_API SoSeparator : public SoGroup {
  typedef SoGroup inherited;
  SO_NODE_HEADER(SoSeparator);

public:
  enum CacheEnabled { OFF = 0, ON = 1, AUTO = 2 };

  SoSFEnum renderCaching;
  SoSFEnum boundingBoxCaching;
  SoSFEnum renderCulling;
  SoSFEnum pickCulling;

  static void initClass();
  SoSeparator();
  explicit SoSeparator(int nChildren);

  SbBool affectsState() const override;

protected:
  ~SoSeparator() override;

private:
  void addFields();
};

#endif
