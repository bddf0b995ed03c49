#pragma once

// A worker's calculated payroll month held by a controller, as the movement
// screens hand it to the eSocial creation: worker 101 (registration M101,
// category 101, tax allocation 7 "LOT01"), the month read.
#include <QString>
#include <memory>

#include "payroll/MovtoFuncionarioCtrl.h"

std::unique_ptr<TClssMovtoFuncionarioCtrl> Mes(const QString& anoMes, const QString& tipo = QStringLiteral("N"),
                                                const QString& cpf = QStringLiteral("123.456.789-09"));
// The same for a second worker, 102 (registration M102, CPF 111.444.777-35).
std::unique_ptr<TClssMovtoFuncionarioCtrl> MesDaBia(const QString& anoMes);
// An entry of the type: rubric `codigo` of table "RUBR" with that social
// security incidence.
void Lanca(TClssMovtoFuncionarioCtrl& ctrl, const QString& tipo, int codigo, const char* valor,
           const char* incidencia = "11", const char* quantidade = "1", const char* taxa = "0");
TNumeroDecimal Dec(const char* texto);
// The open company as the payroll's events declare it: employer 12345678
// (a CNPJ), establishment 12345678000195, allocation 7 "LOT01" in its register.
void PreparaEmpresaDaFolha();
// Two workers' March pay waiting ("2") as S-1200 trees, made by the
// payroll's creation in the open company (after PreparaEmpresaDaFolha):
// first ANA (CPF 123.456.789-09, M101: rubrics 1 and 901), then BIA
// (111.444.777-35, M102: rubric 2 alone).
void DuasRemuneracoesEsperando();
