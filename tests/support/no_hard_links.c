/* Preloaded into velmaro-cli by a test: a disk without hard links, as a FAT memory stick is. */
#define _GNU_SOURCE
#include <errno.h>

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
    (void)fromFolder, (void)from, (void)toFolder, (void)to, (void)flags;
    errno = EPERM;
    return -1;
}
