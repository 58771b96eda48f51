// Renders an Inventor file headless to a PNG; see LorvexRender.h.
#include "LorvexRender.h"

#include <Inventor/SoDB.h>
#include <lorvex/Lorvex.h>

int
main(int argc, char ** argv)
{
  SoDB::init();
  Lorvex::init();
  const int code = lorvexRender(argc, argv, stdout, stderr);
  SoDB::finish();
  return code;
}
