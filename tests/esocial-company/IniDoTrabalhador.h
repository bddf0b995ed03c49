#pragma once

// Workers as the events' INI gives them, for the rows of the worker events.
#include <QString>
#include <gtest/gtest.h>

#include "PKIDeTeste.h"
#include "esocial/framework/ComponenteeSocial.h"
#include "esocial-company/EventoDoTrabalhador.h"

// The identification and the worker both events share.
inline QString CabecaINI(const char* evento, const char* id) {
  return QStringLiteral(
             "[%1]\nId=%2\n[ideEvento]\nindRetif=1\nprocEmi=1\nverProc=Brisca 8.0\n"
             "[ideEmpregador]\ntpInsc=1\nnrInsc=12345678000195\n"
             "[trabalhador]\ncpfTrab=12345678909\nnmTrab=CARLA MENDES\nsexo=F\nracaCor=1\nestCiv=2\ngrauInstr=07\n"
             "[nascimento]\ndtNascto=10/05/1980\npaisNascto=105\npaisNac=105\nnmMae=JOANA MENDES\n"
             "[enderecoBrasil]\ntpLograd=R\ndscLograd=RUA DAS FLORES\nnrLograd=100\nbairro=CENTRO\ncep=01001000\n"
             "codMunic=3550308\nuf=SP\n"
             "[dependente01]\ntpDep=01\nnmDep=JOAO MENDES\ndtNascto=01/02/2015\ncpfDep=11144477735\ndepIRRF=S\n"
             "depSF=S\nincTrab=N\n"
             "[dependente02]\ntpDep=03\nnmDep=ANA MENDES\ndtNascto=03/04/2018\ndepIRRF=S\ndepSF=N\n"
             "[contato]\nfonePrinc=11999998888\n")
      .arg(QLatin1String(evento), QLatin1String(id));
}

// A director without a bond (721), named in post and paid.
inline const char* const kDiretorINI =
    "[infoTSVInicio]\ncadIni=N\nmatricula=TSV-0001\ncodCateg=721\ndtInicio=01/08/2024\n"
    "[cargoFuncao]\nnmCargo=DIRETOR FINANCEIRO\nCBOCargo=123105\n[remuneracao]\nvrSalFx=12000\nundSalFixo=5\n";

// An employee on a contract of experience.
inline const char* const kEmpregadoINI =
    "[vinculo]\nmatricula=001.00012-3\ntpRegTrab=1\ntpRegPrev=1\ncadIni=N\n"
    "[infoCeletista]\ndtAdm=01/06/2024\ntpAdmissao=1\nindAdmissao=1\ntpRegJor=1\nnatAtividade=1\n"
    "cnpjSindCategProf=12345678000195\n[FGTS]\ndtOpcFGTS=01/06/2024\n"
    "[infoContrato]\nnmCargo=AUXILIAR ADMINISTRATIVO\nCBOCargo=411010\ncodCateg=101\n"
    "[remuneracao]\nvrSalFx=2.500,00\nundSalFixo=5\n[duracao]\ntpContr=2\ndtTerm=30/07/2024\n"
    "[localTrabGeral]\ntpInsc=1\nnrInsc=12345678000195\n"
    "[horContratual]\nqtdHrsSem=44\ntpJornada=2\ntmpParc=0\nhorNoturno=N\ndscJorn=SEGUNDA A SEXTA 8H AS 17H\n";

// A worker's waiting row as the worker's creation stores it, from the INI
// (TItem an S-2200 or S-2300 item): its key.
template <typename TItem>
int LinhaDoTrabalhador(const QString& ini) {
  TComponenteeSocial componente;
  componente.Configuracoes().Certificados().SetArquivoPFX(ArquivoDaPKI("cliente.pfx"));
  componente.Configuracoes().Certificados().SetSenha(SenhaDaPKI());
  TItem item(&componente);
  EXPECT_TRUE(item.Evento().LeINI(ini));
  return GravaLinhaDoTrabalhador(item, QStringLiteral("2"));
}
