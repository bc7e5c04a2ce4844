#pragma once

#include "payroll/RunClosing.h"

#include <gtest/gtest.h>

// One pass of the calculation on plain values: the items, the employee and
// the month given by the test, the lines written kept in `gravadas`, and tax
// routines that only record their calls (and may set the net pay).
class Bancada
{
public:
    struct Impostos : kx::payroll::RotinasImpostos
    {
        QStringList chamadas;
        std::function<void()> aoLiquido;
        kx::payroll::EstadoCalculo *e = nullptr;
        void registra(const char *nome)
        {
            chamadas << QLatin1String(nome) + QLatin1Char('[') + e->comp_linha + QLatin1Char(']');
        }
        void cal_sal_fam() override { registra("cal_sal_fam"); }
        void cal_inss() override { registra("cal_inss"); }
        void cal_fgts_resc() override { registra("cal_fgts_resc"); }
        void liquido() override
        {
            registra("liquido");
            if (aoLiquido)
                aoLiquido();
        }
        void cal_pensao() override { registra("cal_pensao"); }
        void cal_ir() override { registra("cal_ir"); }
    };

    kx::payroll::EstadoCalculo e;
    kx::payroll::Passagem p;
    QVector<kx::payroll::LinhaProvento> gravadas;
    QStringList avisos;
    Impostos impostos;

    explicit Bancada(const char *cp = "03/2024", const char *tipo = "M")
    {
        kx::payroll::abreCalendario(e, QLatin1String(cp), 0);
        e.tipo_calc = QLatin1String(tipo);
        e.mat_atual = QStringLiteral("00012");
        e.data_pagto = e.mes_fim.addDays(5);
        e.dias_trab = 30;
        p.cp = QLatin1String(cp);
        p.emp.mat = e.mat_atual;
        p.emp.nome = QStringLiteral("JOSE DA SILVA ");
        p.emp.admissao = QDate(2020, 2, 1);
        p.emp.cat = 101;
        p.emp.codSalario = QStringLiteral("M");
        liga();
    }
    // a copy writes into its own lists
    Bancada(const Bancada &o)
        : e(o.e), p(o.p), gravadas(o.gravadas), avisos(o.avisos), impostos(o.impostos)
    {
        liga();
    }
    Bancada &operator=(const Bancada &) = delete;

    void liga()
    {
        p.grava = [this](const kx::payroll::LinhaProvento &l) { gravadas.append(l); };
        p.aviso = [this](const QString &t) { avisos << t; };
        impostos.e = &e;
    }

    // An item: flags among "inss ir fgts rsr acmhe sban sbsi sal".
    kx::payroll::ItemCalculo &item(const char *codch, const char *un, const char *gprov = "", const char *rd = "R",
                                   const char *flags = "", double perc = 0)
    {
        kx::payroll::ItemCalculo i;
        i.codch = QLatin1String(codch);
        i.descricao = QStringLiteral("ITEM ") + i.codch;
        i.un = QLatin1String(un);
        i.gprov = QLatin1String(gprov);
        i.rd = QLatin1String(rd);
        i.perc = perc;
        const QStringList f = QString::fromLatin1(flags).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        i.inss = f.contains(QStringLiteral("inss"));
        i.ir = f.contains(QStringLiteral("ir"));
        i.fgts = f.contains(QStringLiteral("fgts"));
        i.rsr = f.contains(QStringLiteral("rsr"));
        i.acmhe = f.contains(QStringLiteral("acmhe")) ? QStringLiteral("S") : QStringLiteral("N");
        i.sban = f.contains(QStringLiteral("sban"));
        i.sbsi = f.contains(QStringLiteral("sbsi"));
        i.sal = f.contains(QStringLiteral("sal"));
        // the register is kept in code order
        QVector<kx::payroll::ItemCalculo> todos = p.itens.itens();
        todos.append(i);
        std::sort(todos.begin(), todos.end(), [](const auto &a, const auto &b) { return a.codch < b.codch; });
        p.itens = {};
        for (const auto &x : todos)
            p.itens.adiciona(x);
        return const_cast<kx::payroll::ItemCalculo &>(*p.itens.item(QLatin1String(codch)));
    }

    void entrada(const char *codch, double qtd)
    {
        const kx::payroll::ItemCalculo *i = p.itens.item(QLatin1String(codch));
        p.entradas.append({QLatin1String(codch), qtd,
                           i && kx::payroll::grupoSalario(i->gprov) ? QStringLiteral("V") : i ? i->acmhe : QString()});
    }

    // The lines written, "codch=valor ref|comp|tipo" each.
    QStringList linhas() const
    {
        QStringList l;
        for (const auto &g : gravadas)
            l << QStringLiteral("%1=%2 %3|%4|%5")
                     .arg(g.codch, QString::number(g.valor, 'f', 2), g.referencia.trimmed(), g.comp.trimmed(), g.tipo);
        return l;
    }
};
