#pragma once

#include <QDate>
#include <QString>
#include <memory>
#include <vector>

#include "foundation/Moeda.h"
#include "registers/CadDependente.h"
#include "registers/CadItinerarios.h"
#include "registers/CadParticipante.h"
#include "registers/CadPerfil1Funcionario.h"
#include "registers/CadSindicatos.h"
#include "registers/Registro.h"
#include "registers/RegistrosDaEmpresa.h"
#include "registers/Rescisao.h"
#include "registers/eSocialTrabalhador.h"

// One worker (employee, owner or service provider) of the open company: a row
// of TRABALHADOR with what hangs off it. The payroll keeps one as the worker
// being calculated; the legal files and eSocial read it; the worker register
// edits the row it stands for. The company data module does the reading and
// the writes (FuncionariosDaEmpresa.h).
class TClssCadFuncionarios : public TClssRegistro {
 public:
  TClssCadFuncionarios();
  ~TClssCadFuncionarios() override;
  TClssCadFuncionarios(const TClssCadFuncionarios&) = delete;
  TClssCadFuncionarios& operator=(const TClssCadFuncionarios&) = delete;

  // Owned records.
  TClsseSocialTrabalhador ESocial;                     // the eSocial columns, in the layout's shape
  TClssCadPerfil1Funcionario Perfil;                   // IDPERFIL1
  std::vector<std::unique_ptr<TClssCadDependente>> Dependentes;  // FILHOS, in that register's order
  TClssCadCargos Cargo;                                // ICONTRCODCARGO (filled with the eSocial data)
  TClssCadDepartamentos Departamento;                  // IDDEPARTAMENTO
  TClssCadSindicatos SindicatoCategoria;               // CELETISTIDSINDCATEGPROF
  TClssCadSindicatos SindicatoFiliacao;                // ICONTRFILISINDIC01IDSINDTRAB
  TClssCadParticipante InstituicaoDeEnsino;            // ESTAGIDINSTENSINO (filled with the eSocial data)
  TClssCadParticipante AgenteDeIntegracao;             // ESTAGIDAGEINTEGRACAO (filled with the eSocial data)
  TClssCadItinerarios Itinerario1, Itinerario2;        // IDITINERARIO1, IDITINERARIO2
  TClssCadContaBancaria ContaBancaria;                 // BANCO, AGENCIA, CONTA
  TClssRescisao Rescisao;                              // termination columns

  // Own fields (Id is IDFUNCIONARIO, 0 after Limpa).
  QString Codigo;            // CODIGO, "nnnnn-d"
  QString Nome;              // NOME
  QString CPFCNPJSoNumeros;  // CPFTRAB digits, left-padded with "0" to 14
  QString Observacao;        // OBSERVACAO
  QDate Admissao;            // ADMISSAO
  int NumDiasContrato = 0;
  int ContratoProrrogacao = 0;
  QString RaisVinculo;            // RAIS_VINCULO
  QString CatNoFGTS;              // CATNOFGTS
  QString SefipExpostoAgtNocivo;  // SEFIP_EXPOSTOAGTNOCIVO
  int IdLotacao = 0;              // IDLOTACAO
  QString FiliadoASindicato;      // FILIADOASINDICATO
  QString RaisTrabalhoParcial, RaisTeletrabalho, RaisTrabalhoIntermitente, RaisVinculoAprendizGravida;
  int CargaDia = 0;
  int CargaHora = 0;  // CARGAHORA to the nearest whole hour, a half to the even one
  Moeda SalarioFixo;  // ICONTRREMUNERACAOVRSALFX
  bool RecebeOutraEmpresa = false;
  QString EventosMensais;
  QDate AquisitivoFerias;
  QString AfastamentoMotivo;
  QDate AfastamentoRetorno;
  QString Demitido;
  // Written by GravaStatusESocial, never read.
  QString ESocialStatus;
  QDate ESocialDataStatus;

  void Limpa() override;
  // Every owned record and field; the dependants become new items without
  // their keys (Id and worker -1), ready to be written for another worker.
  void Copia(const TClssCadFuncionarios& origem);

  bool GravaStatusESocial();
  bool GravaAquisitivoFerias();
  bool GravaSalario();

  // The worker's eSocial education code (GRAUINSTR "01".."13") in the code
  // lists of the GRRF and unemployment-insurance files and of the RAIS.
  static QString GrauInstrucaoGRRF(const QString& grauInstrucao);
  static QString GrauInstrucaoRAIS(const QString& grauInstrucao);

 protected:
  TTabela& Tabela() const override;
  TTabelaDePesquisa& TabelaPesquisa() const override;
  TRegraDeLocalizacao RegraDeLocalizacao() const override { return {false, true, true}; }
  TCarimboDeAuditoria Carimbo() const override { return TCarimboDeAuditoria::Empresa; }
  void LeCampos(const TCursorDeDados& linha) override;
  // The record has no write of its own: the register form edits the row.
  void GravaCampos(TTabela& /*tabela*/) const override {}
};
