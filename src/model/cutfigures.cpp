#include "model/cutfigures.h"
