"""Packs the page's files into a zip that the same files always give:
fixed order, one time for every entry (SOURCE_DATE_EPOCH when set), no
extra fields (a zip tool's own would record the files' access and change
times), the same modes.

usage: web_zip.py out.zip file...
"""

import os
import sys
import time
import zipfile

out, *files = sys.argv[1:]
epoch = int(os.environ.get("SOURCE_DATE_EPOCH") or 315532800)  # 1980, a zip's first day
stamp = time.gmtime(max(epoch, 315532800))[:6]
with zipfile.ZipFile(out + ".part", "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
    for name in files:
        entry = zipfile.ZipInfo(os.path.basename(name), stamp)
        entry.compress_type = zipfile.ZIP_DEFLATED
        entry.create_system = 3  # Unix, so that the mode below is read
        entry.external_attr = 0o100644 << 16
        with open(name, "rb") as f:
            archive.writestr(entry, f.read())
os.replace(out + ".part", out)
