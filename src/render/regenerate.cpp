#include "render/regenerate.h"
