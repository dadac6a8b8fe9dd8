#!/usr/bin/env bash
# Writes to standard output an uncompressed TGA picture of 3 x 200 pixels of 24 bits: its rows of 9 bytes are no
# multiple of four, which the picture upload must read packed. The valgrind and fuzz checks use it.
set -euo pipefail
printf '\0\0\2\0\0\0\0\0\0\0\0\0\3\0\310\0\30\0'  # the 18-byte header
head -c 1800 /dev/zero | tr '\0' '\200'            # B, G, R of every pixel
