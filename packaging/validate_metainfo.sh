#!/bin/sh
# Checks the AppStream metadata with appstreamcli, offline: any error or
# warning fails. Exits 77 (skipped) without the tool.
metainfo="$1"
if ! command -v appstreamcli >/dev/null 2>&1; then
    echo "appstreamcli not found (Debian package appstream): skipped"
    exit 77
fi
if ! appstreamcli validate --no-net --explain "$metainfo"; then
    echo "FAIL: $metainfo is not valid AppStream metadata"
    exit 1
fi
echo "OK: $metainfo"
