/* A pointer chase in C marked with the header's macros: each step waits for the load before it.
 *
 * Build: gcc -O2 -c examples/chase.c -o chase.o    Analyse: tolm chase.o
 */
#include "tolm_markers.h"

struct node {
  struct node* next;
  long value;
};

long chase(const struct node* p, long steps) {
  long total = 0;
  for (long i = 0; i < steps; ++i) {
    TOLM_START;
    total += p->value;
    p = p->next;
  }
  TOLM_END;
  return total;
}
