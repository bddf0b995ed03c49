#pragma once

// The rows the sending program's event windows are tested over, in a
// temporary company's eSocial file under the sending edition, and the windows
// opened as the program opens them.
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <tuple>

#include "ESocialTemporario.h"
#include "EdicaoDeEnvio.h"
#include "esocial-company/ColunasDoTrabalhador.h"
#include "foundation/Globais.h"

class JanelasDoEnvio : public ::testing::Test {
 protected:
  ~JanelasDoEnvio() override { NivelDoUsuario = 0; }


  // `tipo` "1" an earning, "2" a deduction.
  void Rubrica(int id, const QString& codigo, const QString& status, const QString& tipo = QStringLiteral("1")) {
    empresa.ExecutaNoESocial(
        "INSERT INTO S1010 (IDS1010, OPERACAO, TPAMB, PROCEMI, VERPROC, TPINSC, NRINSC, CODRUBR, IDETABRUBR, "
        "INIVALID, DSCRUBR, NATRUBR, TPRUBR, CODINCCP, CODINCIRRF, CODINCFGTS, ESOCIALSTATUS) VALUES (?, 'I', '1', "
        "'1', '1.0', '1', '12345678000195', ?, 'RUBR', '2024-03', ?, '1000', ?, '11', '11', '11', ?)",
        {id, codigo, QStringLiteral("Rubrica ") + codigo, tipo, status});
  }
  // A worker's admission row, which names the worker in the pay windows.
  void Admissao(int id, const QString& cpf, const QString& nome) {
    empresa.ExecutaNoESocial("INSERT INTO S2200 (IDS2200, CPFTRAB, NMTRAB, ESOCIALSTATUS) VALUES (?, ?, ?, '5')",
                             {id, cpf, nome});
  }
  // A pay header of March 2024 with one statement per list of items (amounts
  // by rubric code), each under one allocation and one registration; keys
  // from `id` * 10 on.
  void Remuneracao(int id, const QString& cpf, const QString& status,
                   const QList<QList<QPair<QString, QString>>>& demonstrativos) {
    empresa.ExecutaNoESocial(
        "INSERT INTO S1200_1 (IDS1200_1, OPERACAO, INDAPURACAO, PERAPUR, TPAMB, PROCEMI, TPINSC, NRINSC, CPFTRAB, "
        "ESOCIALSTATUS) VALUES (?, 'I', '1', '2024-03', '1', '1', '1', '12345678', ?, ?)",
        {id, cpf, status});
    int chave = id * 10;
    for (const auto& itens : demonstrativos) {
      const int demonstrativo = ++chave;
      empresa.ExecutaNoESocial(
          "INSERT INTO S1200_2 (IDS1200_2, IDS1200_1, DMDEV_IDEDMDEV, DMDEV_CODCATEG) VALUES (?, ?, 'N', '101')",
          {demonstrativo, id});
      empresa.ExecutaNoESocial(
          "INSERT INTO S1200_3 (IDS1200_3, IDS1200_2, IDEESTLOT_TPINSC, IDEESTLOT_NRINSC, IDEESTLOT_CODLOTACAO) "
          "VALUES (?, ?, '1', '12345678000195', 'LOT01')",
          {demonstrativo, demonstrativo});
      empresa.ExecutaNoESocial(
          "INSERT INTO S1200_3B (IDS1200_3B, IDS1200_3, REMPERAPUR_MATRICULA) VALUES (?, ?, ?)",
          {demonstrativo, demonstrativo, QStringLiteral("MAT%1").arg(demonstrativo)});
      for (const auto& [rubrica, valor] : itens)
        empresa.ExecutaNoESocial(
            "INSERT INTO S1200_4 (IDS1200_4, IDS1200_3B, ITENSREMUN_CODRUBR, ITENSREMUN_IDETABRUBR, "
            "ITENSREMUN_VRRUBR) VALUES (?, ?, ?, 'RUBR', ?)",
            {++chave, demonstrativo, rubrica, valor});
    }
  }
  void MensagemNoLog(int id, const QString& tipo, const QString& status, const QString& protocolo) {
    empresa.ExecutaNoESocial(
        "INSERT INTO MSGESOCIAL (IDMSGESOCIAL, CODIGOEMPRESA, TIPO, DESCRICAO, OPERACAO, AMBIENTE, ESOCIALSTATUS, "
        "ESOCIALPROTOCOLO, ESOCIALDATASTATUS) VALUES (?, '001', ?, ?, 'I', '1', ?, ?, ?)",
        {id, tipo, QStringLiteral("Evento ") + tipo, status, protocolo.isEmpty() ? QVariant() : QVariant(protocolo),
         QDateTime(QDate(2024, 5, 10), QTime(10, id))});
  }
  // A termination of 2024-03; with `itens`, one statement and allocation
  // holding 2.000,00 of rubric 1000 and 160,25 of rubric 2000.
  void Rescisao(int id, const QString& cpf, const QString& status, bool itens) {
    empresa.ExecutaNoESocial(
        "INSERT INTO S2299_1 (IDS2299_1, OPERACAO, TPAMB, PROCEMI, TPINSC, NRINSC, CPFTRAB, MATRICULA, "
        "INFODESLIGMTVDESLIG, INFODESLIGDTDESLIG, ESOCIALSTATUS) VALUES "
        "(?, 'I', '1', '1', '1', '12345678', ?, 'MAT1', '02', '2024-03-15', ?)",
        {id, cpf, status});
    if (!itens) return;
    empresa.ExecutaNoESocial("INSERT INTO S2299_2 (IDS2299_2, IDS2299_1, DMDEV_IDEDMDEV) VALUES (?, ?, 'R1')",
                             {id, id});
    empresa.ExecutaNoESocial(
        "INSERT INTO S2299_3 (IDS2299_3, IDS2299_2, IDEESTLOT_TPINSC, IDEESTLOT_NRINSC, IDEESTLOT_CODLOTACAO) "
        "VALUES (?, ?, '1', '12345678000195', 'LOT01')",
        {id, id});
    for (const auto& [chave, rubrica, valor] : {std::tuple{1, "1000", "2000"}, std::tuple{2, "2000", "160.25"}})
      empresa.ExecutaNoESocial(
          "INSERT INTO S2299_4 (IDS2299_4, IDS2299_3, ITENSREMUN_CODRUBR, ITENSREMUN_IDETABRUBR, ITENSREMUN_VRRUBR) "
          "VALUES (?, ?, ?, 'RUBR', ?)",
          {id * 10 + chave, id, QString::fromLatin1(rubrica), QString::fromLatin1(valor)});
  }
  // A payment of 2024-03 with its payment line and a health plan.
  void Pagamento(int id, const QString& cpf) {
    empresa.ExecutaNoESocial(
        "INSERT INTO S1210_1 (IDS1210_1, OPERACAO, INDAPURACAO, PERAPUR, TPAMB, PROCEMI, TPINSC, NRINSC, CPFBENEF, "
        "ESOCIALSTATUS) VALUES (?, 'I', '1', '2024-03', '1', '1', '1', '12345678', ?, '2')",
        {id, cpf});
    empresa.ExecutaNoESocial(
        "INSERT INTO S1210_2 (IDS1210_2, IDS1210_1, INFOPGTO_DTPGTO, INFOPGTO_TPPGTO, INFOPGTO_INDRESBR, "
        "INFOPGTO_PERREF, INFOPGTO_IDEDMDEV, INFOPGTO_VRLIQ) VALUES (?, ?, '2024-04-05', '1', 'S', '2024-03', 'N', "
        "1334.70)",
        {id, id});
    empresa.ExecutaNoESocial(
        "INSERT INTO S1210_3PLANSAUDE (IDS1210_3PLANSAUDE, IDS1210_1, CNPJOPER, REGANS, VLRSAUDETIT, CPFDEP, "
        "VLRSAUDEDEP) VALUES (?, ?, '12345678000195', '123456', 250, '11122233396', 80)",
        {id, id});
  }
  // An admission row; `desligamento` Null when the worker has not left.
  void Admissao(int id, const QString& nome, const QVariant& desligamento, const QString& status,
                const TDependentesDaLinha& dependentes = {}) {
    const QString texto = TextoDosDependentes(dependentes);
    empresa.ExecutaNoESocial(
        "INSERT INTO S2200 (IDS2200, OPERACAO, TPAMB, PROCEMI, VERPROC, TPINSC, NRINSC, CPFTRAB, NMTRAB, SEXO, "
        "RACACOR, ESTCIV, GRAUINSTR, MATRICULA, ICONTRCODCATEG, ICONTRCODFUNCAO, DESLIGAMENTODTDESLIG, "
        "DEPENDENTES, ESOCIALSTATUS) VALUES (?, 'I', '1', '1', '1.0', '1', '12345678', ?, ?, 'F', '1', '2', '07', ?, "
        "'101', 'AUX01', ?, ?, ?)",
        {id, QStringLiteral("1234567890%1").arg(id % 10), nome, QStringLiteral("M%1").arg(id), desligamento,
         texto.isEmpty() ? QVariant() : QVariant(texto), status});
  }
  QStringList Consulta(const QString& sql) const { return empresa.ConsultaESocial(sql); }
  template <typename TJanela>
  std::unique_ptr<TJanela> Abre() {
    auto janela = std::make_unique<TJanela>();
    janela->setAttribute(Qt::WA_DeleteOnClose, false);
    janela->resize(1200, 700);
    janela->show();
    return janela;
  }


  TESocialTemporario empresa;
  TEdicaoDeEnvio edicao;
};
