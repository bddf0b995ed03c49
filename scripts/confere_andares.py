#!/usr/bin/env python3
"""Fails when a file under src/ includes a header of a higher floor.

Usage: confere_andares.py RAIZ        checks RAIZ/src against RAIZ/cmake/andares.txt
       confere_andares.py --autoteste proves the check sees a wrong include

Prints each offending include as "arquivo:linha: inclui <cabeçalho> (andar de
cima: <andar>)" and ends with status 1; status 0 when every include stands.
"""
import os
import re
import sys
import tempfile

from conferencia import com_saida, escreve_arvore, principal

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
EXTENSOES = ('.h', '.hpp', '.cpp', '.cc')


def le_andares(caminho):
    andares = []
    with open(caminho, encoding='utf-8') as arquivo:
        for linha in arquivo:
            linha = linha.split('#', 1)[0].strip()
            if linha:
                andares.append(linha.rstrip('/'))
    if not andares:
        raise SystemExit(f'{caminho}: nenhum andar na tabela')
    return andares


def andar_de(caminho_relativo, andares):
    """Index of the floor holding the path (the longest listed folder that
    holds it), or None when no listed folder does."""
    melhor = None
    for indice, pasta in enumerate(andares):
        if caminho_relativo == pasta or caminho_relativo.startswith(pasta + '/'):
            if melhor is None or len(pasta) > len(andares[melhor]):
                melhor = indice
    return melhor


def confere(raiz):
    andares = le_andares(os.path.join(raiz, 'cmake', 'andares.txt'))
    fontes = os.path.join(raiz, 'src')
    erros = []
    fora_da_tabela = set()
    for pasta, _, arquivos in os.walk(fontes):
        for nome in sorted(arquivos):
            if not nome.endswith(EXTENSOES):
                continue
            caminho = os.path.join(pasta, nome)
            relativo = os.path.relpath(caminho, fontes).replace(os.sep, '/')
            meu = andar_de(os.path.dirname(relativo), andares)
            if meu is None:
                fora_da_tabela.add(os.path.dirname(relativo))
                continue
            with open(caminho, encoding='utf-8', errors='replace') as arquivo:
                for numero, linha in enumerate(arquivo, 1):
                    achado = INCLUDE.match(linha)
                    if not achado or '/' not in achado.group(1):
                        continue
                    incluido = achado.group(1)
                    dele = andar_de(os.path.dirname(incluido), andares)
                    if dele is not None and dele > meu:
                        erros.append(f'src/{relativo}:{numero}: inclui "{incluido}" '
                                     f'(andar de cima: {andares[dele]}; o arquivo é de {andares[meu]})')
    for pasta in sorted(fora_da_tabela):
        erros.append(f'src/{pasta}: pasta sem andar em cmake/andares.txt')
    for erro in erros:
        print(erro)
    return 1 if erros else 0


def autoteste():
    """A small tree with one include running up and one running down: the
    check must name the first and only it."""
    with tempfile.TemporaryDirectory() as raiz:
        os.makedirs(os.path.join(raiz, 'cmake'))
        with open(os.path.join(raiz, 'cmake', 'andares.txt'), 'w', encoding='utf-8') as tabela:
            tabela.write('# teste\nbaixo\nbaixo/forms\ncima\n')
        arquivos = {
            'src/baixo/A.h': '#pragma once\n#include <QString>\n',
            'src/baixo/forms/F.cpp': '#include "baixo/A.h"\n',
            'src/cima/B.cpp': '#include "baixo/A.h"\n#include "baixo/forms/F.h"\n',
            'src/baixo/C.cpp': '#include "baixo/A.h"\n  #include "cima/B.h"\n',
        }
        escreve_arvore(raiz, arquivos)
        status, linhas = com_saida(lambda: confere(raiz))
        esperado = ['src/baixo/C.cpp:2: inclui "cima/B.h" (andar de cima: cima; o arquivo é de baixo)']
        if status != 1 or linhas != esperado:
            print('a conferência dos andares não acusou o include de cima como devia:')
            print(f'  status {status}, saída {linhas!r}')
            return 1
        print('a conferência acusa o include de cima e só ele')
        return 0


if __name__ == '__main__':
    principal(__doc__, confere, autoteste)
