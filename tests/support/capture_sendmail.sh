#!/bin/sh
# Stands for sendmail in served tests: keeps each message PHP's mail() hands over as one file of
# the folder given as first argument, sends nothing.
exec cat > "$(mktemp "$1/message.XXXXXX")"
