#include "platform/help_viewer.h"
