#include "files/designfile.h"
