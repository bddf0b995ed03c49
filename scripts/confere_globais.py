#!/usr/bin/env python3
"""Fails when a payroll file outside src/payroll/forms/ reaches a program-wide
data module or the run of its thread instead of being given what it needs,
when the month's calculation reads the program's open company instead of
the profile its inputs give it, or when it writes to the month's store
instead of leaving its figures for the month's save.

Usage: confere_globais.py RAIZ        checks RAIZ/src/payroll
       confere_globais.py --autoteste proves the check sees a call

Prints each call as "arquivo:linha: chama <acesso>" and ends with status 1;
status 0 when there is none beyond what RESTANTES still allows. A file of
RESTANTES that now holds fewer calls than its allowance is reported too, so
the allowance shrinks with the code and never hides a new call.
"""
import os
import re
import sys

from conferencia import com_saida, escreve_arvore, principal

# The accessors of the program-wide state: the company's, the main
# database's and the movement's data modules, and the run of the thread.
ACESSOS = ('DMDaEmpresa()', 'DMPrincipal()', 'DMMovimento()', 'TExecucaoDaFolha::Atual(')

# The program's open company. The month's calculation takes its company's
# profile from its inputs (TEntradasDoMes::Perfil); only the batch's entry
# (its log's folder, the payments' day) and the month's lock (the company's
# lock date) still stand where the user chose the company.
ACESSOS_DO_CALCULO = ('EmpresaAtual()',)
LOTE_E_BLOQUEIO = frozenset(('GerarFolha.cpp', 'GerarPgtosFolha.cpp', 'BloqueioDoMes.cpp',
                             'BloqueioDoMovimento.cpp'))

# The month's calculation is a value: it reads its inputs and leaves entries
# and figures in the month, and writes nothing. The store's saves (the
# header's FGTS among them) belong to the month's save, GravaOMes and what
# its callers run in it.
CALCULO = frozenset((
    'EventosAutomaticos.cpp', 'CalculoINSS.cpp', 'ContribuicaoINSS.cpp', 'SomaPorFaixasINSS.cpp',
    'CalculoIRRF.cpp', 'RedutorIRRF.cpp', 'DescontoSimplificado.cpp', 'ImpostoDeRenda.cpp',
    'CalculoSalarioFamilia.cpp', 'SalarioFamiliaDoMes.cpp', 'DepositoFGTS.cpp', 'ReflexoDoDSR.cpp',
    'FaixasDoMes.cpp', 'FeriasNoMes.cpp', 'MediaDo13Salario.cpp', 'RevisaoDo13Salario.cpp',
    'CalculoDoLancamento.cpp', 'FormulasDoLancamento.cpp', 'ValorDoLancamento.cpp', 'CalculoDeFerias.cpp',
    'CalculoDaRescisao.cpp'))
ESCRITAS_DO_ARMAZEM = re.compile(
    r'\bTArmazemDoMes\b|\bGrava[A-Z]\w*\(|\bPreparaCabecalhoDoMes\(|\bLocalizaOuCriaCabecalho\(|\.Executa\(')

# Calls not yet replaced by an object given by the caller, per file (path
# under src/payroll). Only ever made smaller.
RESTANTES = {}


def chamadas(raiz):
    """Each call as (path under src/payroll, line number, accessor)."""
    pasta = os.path.join(raiz, 'src', 'payroll')
    achadas = []
    for atual, subpastas, arquivos in os.walk(pasta):
        subpastas[:] = sorted(p for p in subpastas if not (atual == pasta and p == 'forms'))
        for nome in sorted(arquivos):
            if not nome.endswith('.cpp'):
                continue
            caminho = os.path.join(atual, nome)
            relativo = os.path.relpath(caminho, pasta).replace(os.sep, '/')
            acessos = ACESSOS if relativo in LOTE_E_BLOQUEIO else ACESSOS + ACESSOS_DO_CALCULO
            with open(caminho, encoding='utf-8', errors='replace') as arquivo:
                for numero, linha in enumerate(arquivo, 1):
                    # One line, one call, as a search by line counts it.
                    acesso = next((a for a in acessos if a in linha), None)
                    if not acesso and relativo in CALCULO:
                        escrita = ESCRITAS_DO_ARMAZEM.search(linha)
                        acesso = escrita.group(0) if escrita else None
                    if acesso:
                        achadas.append((relativo, numero, acesso))
    return achadas


def confere(raiz, restantes=None):
    restantes = RESTANTES if restantes is None else restantes
    por_arquivo = {}
    for relativo, numero, acesso in chamadas(raiz):
        por_arquivo.setdefault(relativo, []).append((numero, acesso))
    erros = []
    for relativo, lista in sorted(por_arquivo.items()):
        permitidas = restantes.get(relativo, 0)
        if len(lista) > permitidas:
            for numero, acesso in lista:
                erros.append(f'src/payroll/{relativo}:{numero}: chama {acesso} '
                             f'({len(lista)} chamadas, {permitidas} permitidas)')
    for relativo, permitidas in sorted(restantes.items()):
        tem = len(por_arquivo.get(relativo, []))
        if tem < permitidas:
            erros.append(f'src/payroll/{relativo}: {tem} chamadas, {permitidas} permitidas '
                         f'(diminua RESTANTES em scripts/confere_globais.py)')
    for erro in erros:
        print(erro)
    return 1 if erros else 0


def autoteste():
    """A small tree with a call in a calculation file, one in a form and one
    in a file allowed it; the open company read by the calculation, by the
    batch and by a form; the header's FGTS written by the calculation and by
    the month's store: the check must name the calculation's calls and only
    them."""
    import tempfile
    with tempfile.TemporaryDirectory() as raiz:
        arquivos = {
            'src/payroll/Calculo.cpp': 'int x;\n  return DMMovimento().Conexao();\n',
            'src/payroll/forms/Tela.cpp': 'DMDaEmpresa().Abre();\nEmpresaAtual().DataDeTrabalho = dia;\n',
            'src/payroll/Antigo.cpp': 'DMPrincipal().Registros();\n',
            'src/payroll/Limpo.cpp': 'TDMMovimento& movimento;\n',
            'src/payroll/Fgts.cpp': 'd.Acrescimo = EmpresaAtual().Perfil.FGTSAcrescimo;\n',
            'src/payroll/GerarFolha.cpp': 'const TClssCadEmpresa& empresa = EmpresaAtual();\n',
            'src/payroll/EventosAutomaticos.cpp': 'CalculaFGTS(parte);\nTArmazemDoMes(m_ctrl).GravaFGTSDoTipo(parte);\n',
            'src/payroll/ArmazemDoMes.cpp': 'return Movimento().Cabecalho().GravaFGTSDoTipo(fgts);\n',
        }
        escreve_arvore(raiz, arquivos)
        (status, sobra), linhas = com_saida(lambda: (
            confere(raiz, {'Antigo.cpp': 1}),
            confere(raiz, {'Antigo.cpp': 1, 'Calculo.cpp': 1, 'EventosAutomaticos.cpp': 1, 'Fgts.cpp': 1,
                           'Limpo.cpp': 1})))
        esperado = ['src/payroll/Calculo.cpp:2: chama DMMovimento() (1 chamadas, 0 permitidas)',
                    'src/payroll/EventosAutomaticos.cpp:2: chama TArmazemDoMes (1 chamadas, 0 permitidas)',
                    'src/payroll/Fgts.cpp:1: chama EmpresaAtual() (1 chamadas, 0 permitidas)',
                    'src/payroll/Limpo.cpp: 0 chamadas, 1 permitidas (diminua RESTANTES em scripts/confere_globais.py)']
        if status != 1 or sobra != 1 or linhas != esperado:
            print('a conferência dos acessos globais não acusou como devia:')
            print(f'  status {status} e {sobra}, saída {linhas!r}')
            return 1
        print('a conferência acusa a chamada nova e a permissão que sobra, e só elas')
        return 0


if __name__ == '__main__':
    principal(__doc__, confere, autoteste)
