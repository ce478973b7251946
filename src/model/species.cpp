#include "model/species.h"
