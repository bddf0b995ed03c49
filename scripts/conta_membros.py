#!/usr/bin/env python3
"""Counts the member functions each class or struct of the given headers
declares: constructors, destructors, operators, statics and inline bodies
included; deleted or defaulted copies are not functions anybody calls and are
left out. Nested classes are counted on their own.

    scripts/conta_membros.py src/payroll/*.h          # every class, most first
    scripts/conta_membros.py --acima 30 src/payroll/*.h  # only those above 30
"""
import re
import sys


def sem_comentarios(texto):
    texto = re.sub(r"/\*.*?\*/", " ", texto, flags=re.S)
    texto = re.sub(r"//[^\n]*", " ", texto)
    texto = re.sub(r'"(\\.|[^"\\])*"', '""', texto)
    return re.sub(r"^\s*#[^\n]*", " ", texto, flags=re.M)


def fecha(texto, i):
    """Index just after the brace block that opens at texto[i]."""
    nivel = 0
    while i < len(texto):
        if texto[i] == "{":
            nivel += 1
        elif texto[i] == "}":
            nivel -= 1
            if nivel == 0:
                return i + 1
        i += 1
    return i


def e_funcao(declaracao):
    declaracao = declaracao.strip()
    if not declaracao or re.match(r"(friend|using|typedef|static_assert|public|private|protected)\b", declaracao):
        return False
    if re.search(r"=\s*(delete|default)\s*$", declaracao):
        return False
    angulo = 0
    for n, c in enumerate(declaracao):
        if c == "<":
            angulo += 1
        elif c == ">":
            angulo = max(0, angulo - 1)
        elif c in "={" and angulo == 0 and not declaracao[:n].rstrip().endswith("operator"):
            return False  # a data member with its initialiser
        elif c == "(" and angulo == 0:
            return True
    return False


def classes(texto, nome_de_fora=""):
    for m in re.finditer(r"\b(class|struct)\s+(\w+)[^;{(]*\{", texto):
        inicio = m.end() - 1
        if texto[:m.start()].count("{") - texto[:m.start()].count("}") != 0:
            continue  # nested: handled by its owner
        yield from corpo(texto[inicio + 1:fecha(texto, inicio) - 1], nome_de_fora + m.group(2))


def corpo(texto, nome):
    funcoes, i, declaracao = 0, 0, ""
    while i < len(texto):
        c = texto[i]
        if c == "{":
            fim = fecha(texto, i)
            if re.match(r"\s*(class|struct|enum|union)\b", declaracao):
                if not re.match(r"\s*(enum|union)\b", declaracao):
                    yield from classes(declaracao + texto[i:fim] + ";", nome + "::")
                declaracao = ""
                i = fim
                continue
            if e_funcao(declaracao):
                funcoes += 1
                declaracao = ""
                i = fim
                continue
            declaracao += texto[i:fim]
            i = fim
            continue
        if c == ";":
            if e_funcao(declaracao):
                funcoes += 1
            declaracao = ""
        elif c == ":" and re.fullmatch(r"\s*(public|private|protected)\s*", declaracao):
            declaracao = ""
        else:
            declaracao += c
        i += 1
    yield nome, funcoes


def main(argumentos):
    acima = -1
    if argumentos[:1] == ["--acima"]:
        acima, argumentos = int(argumentos[1]), argumentos[2:]
    contagem = []
    for caminho in argumentos:
        with open(caminho, encoding="utf-8", errors="replace") as f:
            for nome, n in classes(sem_comentarios(f.read())):
                contagem.append((n, nome, caminho))
    for n, nome, caminho in sorted(contagem, key=lambda x: (-x[0], x[1])):
        if n > acima:
            print(f"{n:4d}  {nome}  ({caminho})")
    return 1 if acima >= 0 and any(n > acima for n, _, _ in contagem) else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
