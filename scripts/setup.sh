#!/bin/sh
echo setup stub "$@"
