#include "platform/registry_key.h"
