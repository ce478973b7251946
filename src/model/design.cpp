#include "model/design.h"
