#include "numbers/integrity.h"
