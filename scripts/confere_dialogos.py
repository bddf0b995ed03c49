#!/usr/bin/env python3
"""Fails when work below the screens opens a dialog of its own.

Usage: confere_dialogos.py RAIZ        checks the folders of PASTAS under RAIZ
       confere_dialogos.py --autoteste proves the check sees a dialog call

The floors below the screens tell the user what they must through
AvisoAoUsuario (or AvisoEmLista) and hand a refusal or an answer back to the
caller; a question comes down as an answer the screen or the tool gives. Only
a floor's forms/ shows or asks. Each call of a dialog in a .cpp of a folder
marked True is printed as "arquivo:linha: chama <função>" and the status is 1;
a folder marked False is still being cleaned: its calls are only counted.
"""
import os
import re
import sys
import tempfile

from conferencia import com_saida, escreve_arvore, principal

# The folders looked at, below RAIZ, each with whether a dialog call in it
# fails the check (True) or is only counted (False). Once a floor is clean,
# its line turns True.
PASTAS = {
    'src/reports': True,
    'src/registers': True,
    'src/esocial-company': True,
}

# The program's ways to show, ask and choose (foundation/Mensagens.h, the
# dialogs' own interface behind Dialogos(), the answer helper a screen hands
# down, the "Erro Nos Dados" window) and Qt's and the old program's boxes. Progress and the busy
# cursor are the work's own and stay.
FUNCOES = ('Mensagem', 'Aviso', 'MensagemLista', 'MostraMensagem', 'Pergunta', 'TemPermissao',
           'RespostaDoUsuario', 'MostraErroNosDados', 'MessageDlg', 'ShowMessage')
METODOS_DO_DIALOGO = ('Aviso', 'MostraMensagem', 'MensagemLista', 'Pergunta', 'EscolheArquivo',
                      'EscolheArquivoParaAbrir', 'CaixaDeEntrada', 'EntradaDeTexto', 'MostraEspera')
CLASSES_QT = ('QMessageBox', 'QInputDialog', 'QFileDialog')

# A free function called by name: not a member (x.Mensagem(), p->Aviso()),
# not a qualified definition (TForm::Aviso(), but ::Mensagem( is a call), not
# part of a longer name.
CHAMADA = re.compile(r'(?<![\w.>])(?<!\w::)(' + '|'.join(re.escape(f) for f in FUNCOES) + r')\s*\(')
PELO_DIALOGO = re.compile(r'\bDialogos\(\)\s*\.\s*(' + '|'.join(METODOS_DO_DIALOGO) + r')\s*\(')
DO_QT = re.compile(r'\b(' + '|'.join(CLASSES_QT) + r')\b')

# Comments and the contents of string and character literals, which may name
# a dialog without calling one.
TEXTO_OU_COMENTARIO = re.compile(
    r'R"(?P<delim>[^(\s]*)\((?:.|\n)*?\)(?P=delim)"'  # raw string
    r'|"(?:\\.|[^"\\\n])*"'                             # string
    r"|'(?:\\.|[^'\\\n])*'"                             # character
    r'|//[^\n]*'                                       # line comment
    r'|/\*(?:.|\n)*?\*/')                              # block comment


def sem_textos(fonte):
    """The source with every comment and literal blanked, lines kept."""
    return TEXTO_OU_COMENTARIO.sub(lambda achado: re.sub(r'[^\n]', ' ', achado.group(0)), fonte)


def chamadas(caminho):
    """(line, function) of each dialog call in the file."""
    with open(caminho, encoding='utf-8', errors='replace') as arquivo:
        fonte = sem_textos(arquivo.read())
    achados = []
    for numero, linha in enumerate(fonte.split('\n'), 1):
        for expressao, prefixo in ((CHAMADA, ''), (PELO_DIALOGO, 'Dialogos().'), (DO_QT, '')):
            for achado in expressao.finditer(linha):
                achados.append((numero, prefixo + achado.group(1)))
    return achados


def confere(raiz):
    erros = []
    contagens = []
    for pasta, falha in PASTAS.items():
        base = os.path.join(raiz, pasta)
        if not os.path.isdir(base):
            erros.append(f'{pasta}: pasta não existe')
            continue
        quantas = 0
        for atual, subpastas, arquivos in os.walk(base):
            # The screens' own folder shows and asks.
            subpastas[:] = sorted(s for s in subpastas if s != 'forms')
            for nome in sorted(arquivos):
                if not nome.endswith('.cpp'):
                    continue
                caminho = os.path.join(atual, nome)
                relativo = os.path.relpath(caminho, raiz).replace(os.sep, '/')
                for numero, funcao in chamadas(caminho):
                    quantas += 1
                    if falha:
                        erros.append(f'{relativo}:{numero}: chama {funcao} (abaixo das telas: AvisoAoUsuario, '
                                     f'ou devolva a recusa ou receba a resposta de quem chama)')
        if not falha:
            contagens.append(f'{pasta}: {quantas} chamadas de diálogo fora de forms/ (ainda não conferida)')
    for erro in erros:
        print(erro)
    for contagem in contagens:
        print(contagem)
    return 1 if erros else 0


def autoteste():
    """A small tree: a call in a checked folder, the same in its forms/, in
    a comment, in a text, as a member and in a folder only counted. The
    check must name the first and only it."""
    global PASTAS
    with tempfile.TemporaryDirectory() as raiz:
        arquivos = {
            'src/baixo/A.cpp': ('void F() {\n'
                                '  // Mensagem("num comentário");\n'
                                '  Log(QStringLiteral("Pergunta(\\"num texto\\")"));\n'
                                '  erro.Mensagem();\n'
                                '  if (Pergunta(QStringLiteral("Sim?"), "N") == "S") return;\n'
                                '  Dialogos().Progresso("t", "p", 1, 2);\n'
                                '}\n'
                                'void TForma::Aviso(const QString& texto) {}\n'),
            'src/baixo/forms/F.cpp': 'void G() { Mensagem("na tela"); QMessageBox::warning(nullptr, "", ""); }\n',
            'src/contada/C.cpp': 'void H() { Mensagem("contada"); Dialogos().Aviso("também"); }\n',
        }
        escreve_arvore(raiz, arquivos)
        pastas, PASTAS = PASTAS, {'src/baixo': True, 'src/contada': False}
        try:
            status, linhas = com_saida(lambda: confere(raiz))
        finally:
            PASTAS = pastas
        esperado = [
            'src/baixo/A.cpp:5: chama Pergunta (abaixo das telas: AvisoAoUsuario, '
            'ou devolva a recusa ou receba a resposta de quem chama)',
            'src/contada: 2 chamadas de diálogo fora de forms/ (ainda não conferida)',
        ]
        if status != 1 or linhas != esperado:
            print('a conferência dos diálogos não acusou a chamada como devia:')
            print(f'  status {status}, saída {linhas!r}')
            return 1
        print('a conferência acusa a pergunta abaixo das telas e só ela')
        return 0


if __name__ == '__main__':
    principal(__doc__, confere, autoteste)
