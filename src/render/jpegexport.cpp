#include "render/jpegexport.h"
