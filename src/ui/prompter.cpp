#include "ui/prompter.h"
