/*
 * Picks the core's maker by kind; ym3812 and any unlisted value take the default.
 */
#include "platform/host/core_choice.h"

std::unique_ptr<SynthCore> make_core(CoreKind core) {
    switch (core) {
    case CoreKind::nuked:
        return make_nuked_core();
    case CoreKind::mame:
        return make_mame_core();
    default:
        return make_ym3812_core();
    }
}
