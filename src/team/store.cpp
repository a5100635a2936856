// store::load is a template over the record type and lives wholly in store.h; this file makes the
// header build on its own as part of the library.
#include "team/store.h"
