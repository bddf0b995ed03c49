#include "payroll/ErroDaExpressao.h"

EExpression::EExpression(const QString& mensagem)
    : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem) {}
