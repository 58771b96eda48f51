/*
 * Defines the static class data that SO_NODE_HEADER declares for both test nodes.
 */
#include "CameraTestSupport.h"

SO_NODE_SOURCE(FrustumCamera)
SO_NODE_SOURCE(TestBox)
