#include "render/boardcanvas.h"
