/*
 * Adds GL texture generation to the per-unit coordinates. Each stacked element records a function
 * and data pointer per unit in texgens; setTexGen and unitChanged update the record and send it,
 * and pop sends the units whose record differs from the popped one. Sending goes through
 * sendTexGen, which selects the unit around the GL calls.
 */
#include <Inventor/elements/SoGLMultiTextureCoordinateElement.h>

#include <GL/gl.h>

SO_ELEMENT_SOURCE(SoGLMultiTextureCoordinateElement)

void
SoGLMultiTextureCoordinateElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoGLMultiTextureCoordinateElement, SoMultiTextureCoordinateElement);
}

void
SoGLMultiTextureCoordinateElement::init(SoState * state)
{
  inherited::init(state);
  for (TexGen & texgen : texgens) texgen = TexGen();
}

void
SoGLMultiTextureCoordinateElement::push(SoState * state)
{
  inherited::push(state);
  const SoGLMultiTextureCoordinateElement * below =
      static_cast<const SoGLMultiTextureCoordinateElement *>(getNextInStack());
  // Starting from the records below lets pop see what changed at this level; an untouched unit
  // compares equal and costs no GL call.
  for (int unit = 0; unit < SoTextureUnits::MAX_UNITS; ++unit) texgens[unit] = below->texgens[unit];
}

void
SoGLMultiTextureCoordinateElement::pop(SoState * state, const SoElement * prevTopElement)
{
  inherited::pop(state, prevTopElement);
  const SoGLMultiTextureCoordinateElement * popped =
      static_cast<const SoGLMultiTextureCoordinateElement *>(prevTopElement);
  for (int unit = 0; unit < SoTextureUnits::MAX_UNITS; ++unit) {
    const TexGen & was = popped->texgens[unit];
    const TexGen & now = texgens[unit];
    // Compares the pointers, not what data points to: changing the contents behind the same
    // pointer does not make a pop send again.
    if (was.func != now.func || was.data != now.data) sendTexGen(unit, now);
  }
}

void
SoGLMultiTextureCoordinateElement::setTexGen(SoState * state, SoNode * node, const int unit,
                                             SoTexCoordTexgenCB * texgenFunc, void * texgenData,
                                             SoTextureCoordinateFunctionCB * func, void * funcData)
{
  UnitData * data = getWritableUnit(state, node, unit, "SoGLMultiTextureCoordinateElement::setTexGen");
  if (!data) return;
  SoElement * writable = getWritable(state);
  // Outside GL rendering the state holds the plain element: no GL to send.
  if (!writable->getTypeId().isDerivedFrom(getClassTypeId())) return;
  SoGLMultiTextureCoordinateElement * element = static_cast<SoGLMultiTextureCoordinateElement *>(writable);
  // Without a texgen function, func and funcData are ignored and the unit's type is not made
  // FUNCTION here.
  if (texgenFunc) {
    data->type = FUNCTION;
    data->func = func;
    data->funcData = funcData;
  }
  TexGen & texgen = element->texgens[unit];
  texgen.func = texgenFunc;
  // Kept as a bare pointer that a later pop may pass to the function again, so it must stay valid
  // while this record is on the stack.
  texgen.data = texgenData;
  sendTexGen(unit, texgen);
}

void
SoGLMultiTextureCoordinateElement::unitChanged(const int unit)
{
  // Units with no function recorded need no GL call, which keeps ordinary coordinate changes
  // cheap.
  if (!texgens[unit].func) return;
  texgens[unit] = TexGen();
  sendTexGen(unit, texgens[unit]);
}

void
SoGLMultiTextureCoordinateElement::sendTexGen(const int unit, const TexGen & texgen)
{
  if (!SoTextureUnits::selectGL(unit)) return;
  if (texgen.func) {
    // The function issues its GL calls for whichever unit is active, so it must run between
    // selectGL and restoreGL.
    texgen.func(texgen.data);
  } else {
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
    glDisable(GL_TEXTURE_GEN_R);
    glDisable(GL_TEXTURE_GEN_Q);
  }
  SoTextureUnits::restoreGL();
}
