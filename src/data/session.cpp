#include "data/session.h"
