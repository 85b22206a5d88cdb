#include "app/display/window_texts.h"
