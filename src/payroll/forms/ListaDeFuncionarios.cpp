#include "payroll-global/ModuloDoMovimento.h"
#include "payroll/forms/ListaDeFuncionarios.h"

#include <QDate>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

#include "database/Tabela.h"
#include "payroll/uDMMovimento.h"

TListaDeFuncionarios::TListaDeFuncionarios(const QString& nome, QWidget* parent) : QComboBox(parent) {
  setObjectName(nome);
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  auto* modelo = new QStandardItemModel(0, 4, this);
  modelo->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("Admissão"),
                                     QStringLiteral("Demissão")});
  setModel(modelo);
  auto* vista = new QTableView(this);
  vista->setSelectionBehavior(QAbstractItemView::SelectRows);
  vista->verticalHeader()->hide();
  vista->horizontalHeader()->setStretchLastSection(true);
  setView(vista);
  setMinimumContentsLength(9);
}

void TListaDeFuncionarios::Carrega() {
  const QString digitado = currentText();
  auto* modelo = static_cast<QStandardItemModel*>(model());
  modelo->removeRows(0, modelo->rowCount());
  if (ExisteDMMovimento()) {
    TTabela& browse = DMMovimento().Tabelas().TabelaFuncionariosBrowse();
    if (browse.Ativa()) {
      const auto dataDe = [&browse](const char* coluna) {
        const QDate d = browse.Valor(QString::fromLatin1(coluna)).toDate();
        return d.isValid() && d.year() > 1900 ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
      };
      for (browse.Primeiro(); !browse.Fim() && !browse.Vazia(); browse.Proximo())
        modelo->appendRow({new QStandardItem(browse.Valor(QStringLiteral("CODIGO")).toString()),
                           new QStandardItem(browse.Valor(QStringLiteral("NOME")).toString().trimmed()),
                           new QStandardItem(dataDe("ADMISSAO")), new QStandardItem(dataDe("DESLIGAMENTODTDESLIG"))});
      browse.Primeiro();
    }
  }
  setEditText(digitado);
}

void TListaDeFuncionarios::showPopup() {
  if (ExisteDMMovimento() && DMMovimento().Tabelas().TabelaFuncionariosBrowse().Ativa())
    DMMovimento().Funcionarios().OrdenaFuncionariosBrowse(QStringLiteral("CODIGO"));
  Carrega();
  static_cast<QTableView*>(view())->resizeColumnsToContents();
  view()->setMinimumWidth(420);
  QComboBox::showPopup();
}
