"""What the tree checks (confere_*.py) share: the small tree their self-test
writes, the lines a check prints, and their command line."""
import os
import sys
from io import StringIO


def escreve_arvore(raiz, arquivos):
    """Writes each {path below raiz: text} of a self-test's tree."""
    for nome, texto in arquivos.items():
        caminho = os.path.join(raiz, nome)
        os.makedirs(os.path.dirname(caminho), exist_ok=True)
        with open(caminho, 'w', encoding='utf-8') as arquivo:
            arquivo.write(texto)


def com_saida(funcao):
    """Runs funcao(); its result and the lines it printed."""
    saida, anterior = StringIO(), sys.stdout
    sys.stdout = saida
    try:
        resultado = funcao()
    finally:
        sys.stdout = anterior
    return resultado, saida.getvalue().splitlines()


def principal(doc, confere, autoteste):
    """`check RAIZ` or `check --autoteste`; the usage and status 2 otherwise."""
    if len(sys.argv) == 2 and sys.argv[1] == '--autoteste':
        sys.exit(autoteste())
    if len(sys.argv) != 2:
        print(doc.strip())
        sys.exit(2)
    sys.exit(confere(sys.argv[1]))
