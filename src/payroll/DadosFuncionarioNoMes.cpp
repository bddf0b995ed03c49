#include "payroll/DadosFuncionarioNoMes.h"

void TClssDadosFuncionarioNoMes::Limpa() {
  CARGAHORA = 0;
  CARGADIA = 0;
  FILHOS = 0;
  DEPENDENTES = 0;
  SALARIO = Moeda();
  SALMEDIO = Moeda();
  ATINGIUTETOINSSEMOUTRAEMPRESA = false;
  for (QString* texto : {&VINCULOOUTRAEMPRESA1_TPINSC, &VINCULOOUTRAEMPRESA1_NRINSC, &VINCULOOUTRAEMPRESA1_CODCATEG,
                         &VINCULOOUTRAEMPRESA2_TPINSC, &VINCULOOUTRAEMPRESA2_NRINSC, &VINCULOOUTRAEMPRESA2_CODCATEG})
    texto->clear();
  VINCULOOUTRAEMPRESA1_VLRREMUNOE = Moeda();
  VINCULOOUTRAEMPRESA2_VLRREMUNOE = Moeda();
  DIASTRABALHADOS = 0;
  Processa = true;
  GravaCabecalho = true;
  NUMVALETRANSPORTE1 = 0;
  Faltas = 0;
  Ferias.Limpa();
  TemFerias = false;
  DiasFerias = 0;
  Afastamento.Limpa();
  DiasAfastamento = 0;
  Itinerario1.Limpa();
  Itinerario2.Limpa();
  INFOAGNOCIVOGRAUEXP.clear();
}
