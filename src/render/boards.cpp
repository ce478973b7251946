#include "render/boards.h"
