/*
 * Hands out one do-nothing listener, static so the reference outlives the call.
 */
#include "core/table_listener.h"

TableListener& silentListener() {
    static TableListener silent;
    return silent;
}
