"""The messages the user guide's troubleshooting table quotes are the
programs' own: each quoted message, less the details a message fills in
(file names, numbers, "..."), is made of texts that the programs' sources or
their text files hold.

guide_messages_test.py GUIDE SOURCE-ROOT
"""
import errno
import os
import re
import sys

PROGRAM_FOLDERS = ("common", "main", "engine", "grapher", "platform")

# Words of other programs that a message passes on: the system's error texts
# (strerror) and the print spooler's.
SPOOLER_WORDS = {"Error - no default destination available."}


def cp437(byte):
    return bytes([byte]).decode("cp437")


def string_literals(code):
    """The string literals of C++ code outside comments, adjacent literals
    joined, escapes decoded (\\xNN as a code-page-437 byte)."""
    literals = []
    i, n = 0, len(code)
    joining = False  # the last token was a literal: a next one joins it
    while i < n:
        c = code[i]
        if code.startswith("//", i):
            i = code.find("\n", i)
            i = n if i < 0 else i
            continue
        if code.startswith("/*", i):
            i = code.find("*/", i + 2)
            i = n if i < 0 else i + 2
            continue
        if c == "'":
            j = i + 1
            while j < n and code[j] != "'":
                j += 2 if code[j] == "\\" else 1
            i = j + 1
            joining = False
            continue
        if c == '"':
            text, j = [], i + 1
            while j < n and code[j] != '"':
                if code[j] == "\\":
                    e = code[j + 1]
                    if e == "x":
                        m = re.match(r"[0-9A-Fa-f]{1,2}", code[j + 2:])
                        text.append(cp437(int(m.group(0), 16)))
                        j += 2 + len(m.group(0))
                        continue
                    text.append({"n": "\n", "r": "\r", "t": "\t"}.get(e, e))
                    j += 2
                    continue
                text.append(code[j])
                j += 1
            if joining:
                literals[-1] += "".join(text)
            else:
                literals.append("".join(text))
            joining = True
            i = j + 1
            continue
        if not c.isspace():
            joining = False
        i += 1
    return literals


def program_texts(root):
    texts = []
    for folder in PROGRAM_FOLDERS:
        for dirpath, _, files in os.walk(os.path.join(root, folder)):
            for name in files:
                if name.endswith((".cpp", ".h")):
                    with open(os.path.join(dirpath, name), encoding="utf-8") as f:
                        texts += string_literals(f.read())
    # The label and texts files (the help files are prose, not messages).
    data = os.path.join(root, "data")
    for name in os.listdir(data):
        if not name.startswith("AIDE") and "." in name and not name.endswith((".sh", ".txt")):
            with open(os.path.join(data, name), encoding="utf-8") as f:
                texts += f.read().splitlines()
    return texts


def quoted_messages(guide):
    """The quoted texts of the first column of the troubleshooting table."""
    with open(guide, encoding="utf-8") as f:
        text = f.read()
    section = text.split("\n## Troubleshooting\n", 1)[1].split("\n## ", 1)[0]
    messages = []
    for line in section.splitlines():
        if not line.startswith("| ") or line.startswith("| message") or line.startswith("|---"):
            continue
        first_cell = line[2:].split(" | ", 1)[0]
        messages += re.findall(r'"([^"]+)"', first_cell)
    return messages


# What a message fills in: "...", a word holding a digit (a number, a
# minute, ZEL-N.G57), a file name, the name of a text of a texts file
# (planWork), a program's name.
DETAIL = re.compile(r"\.\.\.|…|\S*\d\S*|\b[\w-]+\.[A-Za-z]{2,3}\b|\b[a-z]+[A-Z]\w*|\b(?:zel|zelcalc|grafzel)\b")


def pieces(message):
    for part in DETAIL.split(message):
        for piece in part.split(": "):
            piece = piece.strip(" ,;:")
            if re.search(r"[A-Za-z]", piece):
                yield piece


def main():
    guide, root = sys.argv[1], sys.argv[2]
    texts = program_texts(root)
    outside = {os.strerror(e) for e in errno.errorcode} | SPOOLER_WORDS
    messages = quoted_messages(guide)
    if len(messages) < 10:
        print(f"guide messages: found only {len(messages)} quoted messages in the troubleshooting table")
        return 1
    whole = {t.strip() for t in texts}

    def found(piece):
        if piece in outside or any(piece in t for t in texts):
            return True
        # A text built of a literal of its own (a quantity's name, a
        # program's) and the rest of a message: "tcl" + " is not a finite
        # number".
        words = piece.split(" ")
        for k in range(1, len(words)):
            head, tail = " ".join(words[:k]), " ".join(words[k:])
            if (head in whole and any(tail in t for t in texts)) or (tail in whole and any(head in t for t in texts)):
                return True
        return False

    missing = [f'"{piece}" of "{message}"' for message in messages for piece in pieces(message) if not found(piece)]
    for m in missing:
        print(f"guide messages: the programs print no {m}")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
