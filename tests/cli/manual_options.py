#!/usr/bin/env python3
"""Every option that `vantrel --help` names has its entry in the manual page's
OPTIONS section (an option added to the help must be added there too).

Usage: manual_options.py VANTREL MANUAL_PAGE"""
import re
import subprocess
import sys

vantrel, manual_path = sys.argv[1], sys.argv[2]
help_text = subprocess.run([vantrel, "--help"], stdout=subprocess.PIPE, check=True).stdout.decode()
# "--lengths=FORMAT", "[--saw]", "--pdf -", "-h": the option's name alone.
options = set(re.findall(r"(?<![\w-])(--?[a-z][a-z0-9-]*|--)(?![\w])", help_text))

with open(manual_path, encoding="utf-8") as f:
    roff = f.read()
section = re.search(r"^\.SH OPTIONS\n(.*?)^\.SH ", roff, re.S | re.M)
if not section:
    sys.exit("the manual page has no OPTIONS section")
# The entry headings (the line after each .TP), the roff escapes undone.
headings = re.findall(r"^\.TP\n(.*)$", section.group(1), re.M)
flat = " ".join(re.sub(r"\\f[BIRP]|\\-|[\"]", lambda m: "-" if m.group() == "\\-" else "", h)
                for h in headings)
body = re.sub(r"\\-", "-", section.group(1))
named = set(re.findall(r"(?<![\w-])(--?[a-z][a-z0-9-]*|--)(?![\w])", flat))
# An option may stand in the body of the entry it belongs to (--sheets with
# --print-job, --job=JOB with --job): then it must stand there as a word.
in_body = set(re.findall(r"(?<![\w-])(--?[a-z][a-z0-9-]*|--)(?![\w])", body))

if len(options) < 10 or "--calc" not in options:
    sys.exit(f"the options were not found in the help: {sorted(options)}")
missing_heading = sorted(o for o in options - named if o not in in_body)
for option in missing_heading:
    print(f"the manual page's OPTIONS do not list {option}, which --help names")
print(f"{len(options)} options in --help; {len(options & named)} with an entry of their own")
sys.exit(1 if missing_heading else 0)
