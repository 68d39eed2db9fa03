"""The highest value each curve of a PDF chart reaches, read back as a reader
sees the chart: the value axis from its numbers (pdftotext -bbox), the curves
from the page's pixels (pdftoppm), by their colour.

    python3 chartpeaks.py FILE.PDF PAGE CHART LINEWIDTH RRGGBB...

CHART counts the page's value axes from the top (0 the first): each is a
column of at least three numbers right-aligned at one x, evenly spaced,
falling from the top down.
LINEWIDTH is the curves' width in points: the top of a curve's stroke lies
half of it above the curve. Prints one value per colour, or "none".
"""
import html
import re
import subprocess
import sys

DPI = 288
pdf, page, chart, line_width = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), float(sys.argv[4])
colours = [tuple(int(c[i:i + 2], 16) for i in (0, 2, 4)) for c in sys.argv[5:]]

words = subprocess.run(['pdftotext', '-bbox', '-f', str(page), '-l', str(page), pdf, '-'],
                       capture_output=True, text=True, check=True).stdout
numbers = []
for m in re.finditer(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>', words):
    text = html.unescape(m.group(5))
    if re.fullmatch(r'-?\d+(\.\d+)?', text):
        x0, y0, x1, y1 = map(float, m.groups()[:4])
        numbers.append((x1, (y0 + y1) / 2, float(text)))

# Columns of right-aligned numbers, split into evenly spaced runs.
numbers.sort()
columns, axes = [], []
for n in numbers:
    if not columns or n[0] - columns[-1][-1][0] > 0.1:
        columns.append([])
    columns[-1].append(n)
for column in columns:
    column.sort(key=lambda n: n[1])
    run = []
    for n in column + [None]:
        if n is None or (len(run) >= 2 and abs((n[1] - run[-1][1]) - (run[1][1] - run[0][1])) > 0.5):
            if len(run) >= 3 and run[0][2] > run[-1][2]:
                axes.append(run)
            run = []
        if n is not None:
            run.append(n)
axes.sort(key=lambda a: a[0][1])
axis = axes[chart]
right, top, bottom = axis[0][0], axis[0][1], axis[-1][1]
top_value, bottom_value = axis[0][2], axis[-1][2]

ppm = subprocess.run(['pdftoppm', '-r', str(DPI), '-f', str(page), '-l', str(page), '-singlefile', pdf],
                     capture_output=True, check=True).stdout
magic, width, height, depth, pixels = ppm.split(maxsplit=4)
width, height = int(width), int(height)
scale = DPI / 72
first_row, last_row = int((top - 1) * scale), int(bottom * scale)
first_col = int((right + 4) * scale)
for rgb in colours:
    found = None
    for row in range(first_row, last_row):
        base = row * width * 3
        for col in range(first_col, width):
            i = base + col * 3
            if all(abs(pixels[i + k] - rgb[k]) < 60 for k in range(3)):
                found = row
                break
        if found is not None:
            break
    if found is None:
        print('none')
        continue
    y = found / scale + line_width / 2
    print('%.2f' % (top_value - (y - top) / (bottom - top) * (top_value - bottom_value)))
