// The processors this program may run on: those of its affinity mask, as
// taskset or a container's CPU set leave them, or else all the machine's.
// The synthesis and the encoders spread over them.
#ifndef FM_LUKIJA_USABLE_CORES_H
#define FM_LUKIJA_USABLE_CORES_H

unsigned usable_cores();

#endif
