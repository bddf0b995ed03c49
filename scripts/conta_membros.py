#!/usr/bin/env python3
"""Counts the member functions of each class and struct in the given headers:
constructors, destructors, deleted and defaulted ones, statics, inline getters and
operators count; friends and data members (function-typed ones too) do not.
Usage: scripts/conta_membros.py [-v] src/payroll/*.h"""
import re, sys

def strip(src):
    src = re.sub(r'//[^\n]*', '', src)
    src = re.sub(r'/\*.*?\*/', '', src, flags=re.S)
    src = re.sub(r'"(?:\\.|[^"\\])*"', '""', src)
    src = re.sub(r"'(?:\\.|[^'\\])*'", "''", src)
    src = re.sub(r'^\s*#[^\n]*', '', src, flags=re.M)
    return src

def drop_templates(s):
    # remove <...> nests so that std::function<void(int)> loses its parentheses
    prev = None
    while prev != s:
        prev = s
        s = re.sub(r'<[^<>;{}]*>', '', s)
    return s

def body_end(src, i):
    depth = 0
    while i < len(src):
        c = src[i]
        if c == '{': depth += 1
        elif c == '}':
            depth -= 1
            if depth == 0: return i
        i += 1
    return i

def members(body):
    """Splits a class body into top-level statements."""
    out, i, start, depth = [], 0, 0, 0
    while i < len(body):
        c = body[i]
        if c in '({[':
            depth += 1
        elif c in ')]':
            depth -= 1
        elif c == '}':
            depth -= 1
            if depth == 0:
                stmt = body[start:i+1]
                j = i + 1
                # a body followed by ';' (struct X {...};) belongs to the same statement
                m = re.match(r'\s*[\w\s,*&]*;', body[j:])
                if m and re.match(r'\s*(struct|class|union|enum)\b', stmt):
                    j += m.end(); stmt = body[start:j]
                    i = j - 1
                out.append(stmt); start = i + 1
        elif c == ';' and depth == 0:
            out.append(body[start:i+1]); start = i + 1
        i += 1
    return out

def count_class(body):
    n = 0
    names = []
    for st in members(body):
        s = re.sub(r'\b(public|private|protected)\s*:', '', st).strip()
        if not s or s.startswith('friend') or s.startswith('using') or s.startswith('typedef'): continue
        if re.match(r'(struct|class|union|enum)\b', s): continue
        t = drop_templates(s)
        head = t.split('{', 1)[0]
        head = head.split('=', 1)[0] if not re.search(r'operator\s*=|=\s*(delete|default)\s*;|\)\s*=\s*0', head) else head
        m = re.search(r'(~?\b\w+|operator\s*\S+?)\s*\(', head)
        if not m: continue
        # a data member initialised with a call is "x = f(...)" (cut above) or "T x{...}"
        names.append(m.group(1).strip())
        n += 1
    return n, names

def classes(src):
    src = strip(src)
    for m in re.finditer(r'\b(class|struct)\s+(\w+)\s*(final\s*)?(:[^{;]*)?\{', src):
        name = m.group(2)
        open_ = m.end() - 1
        # ignore classes nested in a function body or declared inside another: reported by name anyway
        end = body_end(src, open_)
        yield name, src[open_+1:end]

def main():
    verbose = '-v' in sys.argv
    files = [a for a in sys.argv[1:] if a != '-v']
    rows = []
    for f in files:
        for name, body in classes(open(f, encoding='utf-8').read()):
            n, names = count_class(body)
            if n: rows.append((n, name, f, names))
    for n, name, f, names in sorted(rows, reverse=True):
        print(f'{n:4d}  {name:40s} {f}')
        if verbose: print('      ' + ', '.join(names))

main()
