/*
 * Registers the element classes and supplies the base behaviour that concrete elements inherit.
 * SoElement::initElements() must run before elements are used: it gives the classes their types,
 * and createStackIndex() numbers their stacks in a shared table that maps an index back to its
 * type. Nodes and actions then reach an element through getElement() or getConstElement(), which
 * hand the request to the state. The virtual methods here know nothing of a value, so a class that
 * holds one overrides them. cleanClass() undoes the registration and empties the table.
 */
#include <Inventor/elements/SoElement.h>

#include <Inventor/elements/SoAccumulatedElement.h>
#include <Inventor/elements/SoCacheElement.h>
#include <Inventor/elements/SoClipPlaneElement.h>
#include <Inventor/elements/SoComplexityElement.h>
#include <Inventor/elements/SoComplexityTypeElement.h>
#include <Inventor/elements/SoCoordinateElement.h>
#include <Inventor/elements/SoCreaseAngleElement.h>
#include <Inventor/elements/SoCullElement.h>
#include <Inventor/elements/SoDecimationPercentageElement.h>
#include <Inventor/elements/SoDecimationTypeElement.h>
#include <Inventor/elements/SoDrawStyleElement.h>
#include <Inventor/elements/SoEnvironmentElement.h>
#include <Inventor/elements/SoFloatElement.h>
#include <Inventor/elements/SoFocalDistanceElement.h>
#include <Inventor/elements/SoFontNameElement.h>
#include <Inventor/elements/SoFontSizeElement.h>
#include <Inventor/elements/SoGLCacheContextElement.h>
#include <Inventor/elements/SoGLClipPlaneElement.h>
#include <Inventor/elements/SoGLDrawStyleElement.h>
#include <Inventor/elements/SoGLEnvironmentElement.h>
#include <Inventor/elements/SoGLLazyElement.h>
#include <Inventor/elements/SoGLVertexAttributeElement.h>
#include <Inventor/elements/SoGLLightIdElement.h>
#include <Inventor/elements/SoGLLinePatternElement.h>
#include <Inventor/elements/SoGLLineWidthElement.h>
#include <Inventor/elements/SoGLModelMatrixElement.h>
#include <Inventor/elements/SoGLMultiTextureCoordinateElement.h>
#include <Inventor/elements/SoGLMultiTextureEnabledElement.h>
#include <Inventor/elements/SoGLMultiTextureImageElement.h>
#include <Inventor/elements/SoGLPointSizeElement.h>
#include <Inventor/elements/SoGLPolygonOffsetElement.h>
#include <Inventor/elements/SoGLProjectionMatrixElement.h>
#include <Inventor/elements/SoGLTextureMatrixElement.h>
#include <Inventor/elements/SoGLViewingMatrixElement.h>
#include <Inventor/elements/SoGLViewportRegionElement.h>
#include <Inventor/elements/SoInt32Element.h>
#include <Inventor/elements/SoLazyElement.h>
#include <Inventor/elements/SoLightAttenuationElement.h>
#include <Inventor/elements/SoLightElement.h>
#include <Inventor/elements/SoLightModelElement.h>
#include <Inventor/elements/SoLinePatternElement.h>
#include <Inventor/elements/SoLineWidthElement.h>
#include <Inventor/elements/SoMaterialBindingElement.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/elements/SoMultiTextureCoordinateElement.h>
#include <Inventor/elements/SoMultiTextureEnabledElement.h>
#include <Inventor/elements/SoMultiTextureImageElement.h>
#include <Inventor/elements/SoNormalBindingElement.h>
#include <Inventor/elements/SoNormalElement.h>
#include <Inventor/elements/SoOverrideElement.h>
#include <Inventor/elements/SoPickStyleElement.h>
#include <Inventor/elements/SoPointSizeElement.h>
#include <Inventor/elements/SoPolygonOffsetElement.h>
#include <Inventor/elements/SoProjectionMatrixElement.h>
#include <Inventor/elements/SoReplacedElement.h>
#include <Inventor/elements/SoReplacedMatrixElement.h>
#include <Inventor/elements/SoShapeHintsElement.h>
#include <Inventor/elements/SoShapeStyleElement.h>
#include <Inventor/elements/SoSwitchElement.h>
#include <Inventor/elements/SoUnitsElement.h>
#include <Inventor/elements/SoTextureCoordinateBindingElement.h>
#include <Inventor/elements/SoTextureCoordinateElement.h>
#include <Inventor/elements/SoTextureMatrixElement.h>
#include <Inventor/elements/SoTextureOverrideElement.h>
#include <Inventor/elements/SoTextureQualityElement.h>
#include <Inventor/elements/SoTransparencyTypeElement.h>
#include <Inventor/elements/SoViewVolumeElement.h>
#include <Inventor/elements/SoViewingMatrixElement.h>
#include <Inventor/elements/SoViewportRegionElement.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/misc/SoState.h>
#include <vx/atexit.h>

#include <vector>

SoType SoElement::classTypeId;
// Stays -1 for good, since this base has no stack of its own; getIdFromStackIndex() answers a bad
// type for it.
int SoElement::classStackIndex = -1;

namespace {

// The type that created each stack index; emptied at SoDB::finish(), so
// indices start at 0 again.
std::vector<SoType> &
stackIndexTypes()
{
  // Allocated on first use and not deleted, so the table is ready whenever a class first asks for
  // an index and still exists while static objects are destroyed. Clean-up clears its contents
  // only.
  static std::vector<SoType> * types = new std::vector<SoType>;
  return *types;
}

} // namespace

void
SoElement::initClass()
{
  // A repeated call ends here, so neither the type nor the clean-up callback is registered twice.
  // After cleanClass() the type is bad again and the class can be registered anew.
  if (!classTypeId.isBad()) return;
  classTypeId = SoType::createType(SoType::badType(), "Element");
  classStackIndex = -1;
  vx_vexa_atexit_static_internal(&SoElement::cleanClass);
}

void
SoElement::initElements()
{
  // The one list of element classes: parents before children.
  SoElement::initClass();
  // These bases come first because the classes below name them as parents. A new class belongs
  // after its parent, and its position also affects the stack index numbers, which are handed out
  // in call order.
  SoAccumulatedElement::initClass();
  SoFloatElement::initClass();
  SoInt32Element::initClass();
  SoReplacedElement::initClass();
  SoReplacedMatrixElement::initClass();

  SoCacheElement::initClass();
  SoDecimationPercentageElement::initClass();
  SoDecimationTypeElement::initClass();
  SoComplexityElement::initClass();
  SoComplexityTypeElement::initClass();
  SoDrawStyleElement::initClass();
  SoFocalDistanceElement::initClass();
  SoMaterialBindingElement::initClass();
  SoModelMatrixElement::initClass();
  SoNormalBindingElement::initClass();
  SoOverrideElement::initClass();
  SoPickStyleElement::initClass();
  SoProjectionMatrixElement::initClass();
  SoSwitchElement::initClass();
  SoUnitsElement::initClass();
  SoViewVolumeElement::initClass();
  SoViewingMatrixElement::initClass();
  SoViewportRegionElement::initClass();

  SoCreaseAngleElement::initClass();
  SoLazyElement::initClass();
  SoLightModelElement::initClass();
  SoLinePatternElement::initClass();
  SoLineWidthElement::initClass();
  SoPointSizeElement::initClass();
  SoPolygonOffsetElement::initClass();
  SoShapeHintsElement::initClass();
  SoShapeStyleElement::initClass();
  SoTransparencyTypeElement::initClass();
  SoClipPlaneElement::initClass();
  SoCullElement::initClass();
  SoEnvironmentElement::initClass();
  SoFontNameElement::initClass();
  SoFontSizeElement::initClass();
  SoLightAttenuationElement::initClass();
  SoLightElement::initClass();

  // GL variants after the classes they derive from.
  SoGLDrawStyleElement::initClass();
  SoGLLazyElement::initClass();
  SoGLLinePatternElement::initClass();
  SoGLLineWidthElement::initClass();
  SoGLPointSizeElement::initClass();
  SoGLPolygonOffsetElement::initClass();
  SoGLClipPlaneElement::initClass();
  SoGLEnvironmentElement::initClass();
  SoGLLightIdElement::initClass();
  SoGLModelMatrixElement::initClass();
  SoGLProjectionMatrixElement::initClass();
  SoGLViewingMatrixElement::initClass();
  SoGLViewportRegionElement::initClass();
  // From here on, base classes and GL variants are mixed; each variant still follows its base,
  // whose stack index it shares.
  SoCoordinateElement::initClass();
  SoNormalElement::initClass();
  SoMultiTextureCoordinateElement::initClass();
  SoTextureCoordinateElement::initClass();
  SoTextureCoordinateBindingElement::initClass();
  SoGLMultiTextureCoordinateElement::initClass();
  SoMultiTextureEnabledElement::initClass();
  SoGLMultiTextureEnabledElement::initClass();
  SoMultiTextureImageElement::initClass();
  SoGLMultiTextureImageElement::initClass();
  SoTextureMatrixElement::initClass();
  SoGLTextureMatrixElement::initClass();
  SoTextureOverrideElement::initClass();
  SoTextureQualityElement::initClass();
  SoGLCacheContextElement::initClass();
  SoGLVertexAttributeElement::initClass();
}

void
SoElement::cleanClass()
{
  // The name has to be read from the type before the next line makes it bad.
  SoType::removeType(classTypeId.getName());
  classTypeId = SoType::badType();
  // With the table empty, the next createStackIndex() answers 0, so indices from before the
  // clean-up no longer name the same classes.
  stackIndexTypes().clear();
}

SoType
SoElement::getClassTypeId()
{
  return classTypeId;
}

int
SoElement::getClassStackIndex()
{
  return classStackIndex;
}

// A new element has no type, no index and no neighbour below. Derived classes supply the first two
// through setTypeId() and setStackIndex(); the link has no setter and is left to SoState, a
// friend.
SoElement::SoElement()
    : typeId(SoType::badType()), stackIndex(-1), depth(0), nextInStack(nullptr)
{
}

SoElement::~SoElement() = default;

void
SoElement::init(SoState *)
{
}

// Copies nothing: a derived class with a value must fetch it from the element below, or the new
// top would start with its constructor's values.
void
SoElement::push(SoState *)
{
}

// Nothing to restore, because the element below kept its own value while it was covered. Classes
// that mirror their value elsewhere, such as in GL, override this to send it again.
void
SoElement::pop(SoState *, const SoElement *)
{
}

SoElement *
SoElement::getBottomOfStack()
{
  // Follows the links down: from the top of a stack made at depths 0, 2 and 5 it visits 5, then 2,
  // then 0. An element with nothing below answers itself.
  SoElement * bottom = this;
  while (bottom->nextInStack) bottom = bottom->nextInStack;
  return bottom;
}

SbBool
SoElement::matches(const SoElement * element) const
{
  // Compares exact types only, so a GL variant does not match its base class, and NULL matches
  // nothing. Classes whose value matters must compare it in an override.
  return element && element->getTypeId() == getTypeId();
}

SoElement *
SoElement::copyMatchInfo() const
{
  // Creates an instance of the runtime type, not of SoElement, so overrides can call this and then
  // fill in their own value. The link to the element below is not copied. The result is NULL when
  // no instance can be made.
  SoElement * copy = static_cast<SoElement *>(getTypeId().createInstance());
  if (copy) copy->depth = depth;
  return copy;
}

int
SoElement::createStackIndex(SoType id)
{
  stackIndexTypes().push_back(id);
  // The index is the position just filled: with three entries already there, the fourth gets 3.
  // The type is not looked up first, so calling twice with one type uses up two indices.
  return static_cast<int>(stackIndexTypes().size()) - 1;
}

int
SoElement::getNumStackIndices()
{
  return static_cast<int>(stackIndexTypes().size());
}

SoType
SoElement::getIdFromStackIndex(int stackIndex)
{
  // The sign is tested before the cast to size_t, which would turn -1 into a huge position.
  if (stackIndex < 0 || stackIndex >= getNumStackIndices()) return SoType::badType();
  return stackIndexTypes()[static_cast<size_t>(stackIndex)];
}

SoElement *
SoElement::getElement(SoState * state, const int stackIndex)
{
  if (!state) {
    SoDebugError::post("SoElement::getElement", "the state is NULL");
    return nullptr;
  }
  // The state may push a copy here, so an element pointer read earlier may no longer be the top
  // one. Callers must be ready for NULL.
  return state->getElement(stackIndex);
}

const SoElement *
SoElement::getConstElement(SoState * state, const int stackIndex)
{
  if (!state) {
    SoDebugError::post("SoElement::getConstElement", "the state is NULL");
    return nullptr;
  }
  // The element may have been made at a shallower depth and still serve the outer levels, so
  // changing it through a cast would alter their value too.
  return state->getConstElement(stackIndex);
}
